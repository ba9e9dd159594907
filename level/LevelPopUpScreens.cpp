/*
 * Runs the level's pop-ups as coroutines. Apart from the wheel, which goes through its launcher,
 * each call checks that its pop-up exists, connects a new route to it, takes the route's next
 * result as a task, starts the route and awaits that task through the shared wait scope. A missing
 * pop-up ends the call at once with an empty or false result, so the level's task queue is not
 * left waiting.
 */
#include "level/LevelPopUpScreens.h"

#include <utility>

#include "level/cards/CardsSelectionPopUp.h"
#include "level/cards/CardsSelectionPopUpRoute.h"
#include "level/popups/lastchance/LastChancePopUpRoute.h"
#include "level/popups/rateus/RateUsCustomRoute.h"
#include "level/popups/settings/GameSettingsPopUpRoute.h"

// Each route lives in its coroutine's frame until it has reported: the pop-up's buttons reach it meanwhile.

eng::Task<std::vector<AbilityInPocketData>> LevelPopUpScreens::ShowCardsSelection(
    int completedLevel, bool isFromSuperTalent, const std::vector<AbilityInPocketData>& playerAbilities,
    CardsClaims claims) {
    auto route = std::make_shared<CardsSelectionPopUpRoute>(CardsPlan);
    route->Initialize(CardsPopUp.Get(), completedLevel, playerAbilities, TalentsConfigs, isFromSuperTalent);
    // Both claim callbacks are optional, and an empty one is never connected because calling it
    // would throw.
    if (claims.OnFirstClaimedForFree)
        route->OnFirstClaimedForFree.AddListener(eng::Delegate<AbilityInPocketData>(
            [call = claims.OnFirstClaimedForFree](AbilityInPocketData card) { call(card); }));
    if (claims.OnClaimedForVideo)
        route->OnClaimedForVideo.AddListener(eng::Delegate<AbilityInPocketData>(
            [call = claims.OnClaimedForVideo](AbilityInPocketData card) { call(card); }));
    // Taken before the route starts, so a result reported during the start is not missed. The
    // other pop-ups keep the same order.
    auto finished = route->OnRouteFinishTriggered.Next();
    // A route that refuses to start would never report, so the call ends here with no cards.
    if (!CardsPopUp.Get() || !route->TryToStartRoute()) co_return std::vector<AbilityInPocketData>{};
    co_return co_await _routeWaits.Bind(std::move(finished));
}

std::optional<eng::Task<>> LevelPopUpScreens::TryToShowFortuneWheel(
    const std::shared_ptr<FortuneWheelConfig>& config,
    const std::vector<AbilityInPocketData>& playerAbilities,
    std::function<void(const UniversalFortuneWheelReward&)> onReward, std::function<void()> onRespin) {
    // Returning no task lets the caller tell a wheel that cannot start from one that is running.
    if (!FortuneWheel) return std::nullopt;
    return FortuneWheel(config, playerAbilities, std::move(onReward), std::move(onRespin), _routeWaits);
}

eng::Task<bool> LevelPopUpScreens::ShowLastChance() {
    if (!LastChancePopUp.Get()) co_return false;
    auto route = std::make_shared<LastChancePopUpRoute>();
    route->Initialize(LastChancePopUp.Get());
    auto result = route->CallbackResult.Next();
    route->StartRoute();
    co_return co_await _routeWaits.Bind(std::move(result));
}

eng::Task<bool> LevelPopUpScreens::ShowSettings(const std::vector<AbilityInPocketData>& playerAbilities,
                                                const AbilitiesTreesConfig* abilitiesData) {
    // False is also the answer when there is no pop-up, so the level is not quit.
    if (!SettingsPopUp.Get()) co_return false;
    auto route = std::make_shared<GameSettingsPopUpRoute>();
    route->Initialize(SettingsPopUp.Get());
    auto result = route->CallbackTryToQuitLevel.Next();
    route->StartRoute(playerAbilities, abilitiesData);
    co_return co_await _routeWaits.Bind(std::move(result));
}

eng::Task<> LevelPopUpScreens::ShowRateUs() {
    if (!RateUsPopUp.Get()) co_return;
    auto route = std::make_shared<RateUsCustomRoute>();
    route->Initialize(RateUsPopUp.Get());
    auto finished = route->OnRateUsFinished.Next();
    route->StartRoute();
    co_await _routeWaits.Bind(std::move(finished));
}
