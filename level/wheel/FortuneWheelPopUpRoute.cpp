/*
 * Takes one wheel from its prize sources to a reported prize. Launch makes a route, starts it and
 * returns a task that holds it; TryToStartRoute builds the prizes and hooks the pop-up's three
 * button events to the handlers. Spin draws the result and then plays the wheel, respin goes
 * through a video into the same spin handler, and claim reports the prize, closes the pop-up and
 * ends the route. The route or the pop-up may be destroyed while a handler waits, so the handlers
 * keep a weak copy of _life and a Ref to the pop-up and check both before going on.
 */
#include "level/wheel/FortuneWheelPopUpRoute.h"

#include <set>
#include <utility>

#include "combat/abilities/offers/AbilitiesHelper.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/wheels/GameAreaFortuneWheelsConfig.h"
#include "engine/async/WaitScope.h"
#include "engine/core/GameObject.h"
#include "frame/extensions/ListHelper.h"
#include "frame/extensions/RandomElementFromList.h"
#include "frame/logging/CustomLogger.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "services/analytics/CustomAnalyticsProvider.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

// Has to run before TryToStartRoute, which reads the pop-up and config set here. Clearing _claimed
// lets a route object that is set up again accept a new claim; otherwise the claim handler would
// return at once.
void FortuneWheelPopUpRoute::Initialize(
    FortuneWheelPopUp* fortuneWheelPopUp, std::shared_ptr<FortuneWheelConfig> wheelConfig,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
    const std::vector<AbilityInPocketData>& playerAbilities) {
    _fortuneWheelPopUp = fortuneWheelPopUp;
    _wheelConfig = std::move(wheelConfig);
    _talentsXP_ConfigsContainer = std::move(talentsXP_ConfigsContainer);
    _playerAbilities = &playerAbilities;
    _wheelRewards.clear();
    _finalReward = nullptr;
    _claimed = false;
}

// The prize count is checked before the pop-up is touched, so a wheel that cannot be filled leaves
// the pop-up's content and listeners as they were.
bool FortuneWheelPopUpRoute::TryToStartRoute() {
    _wheelRewards = GetRewardsFromConfigUniversal();
    if (static_cast<int>(_wheelRewards.size()) < GameAreaFortuneWheelsConfig::WHEEL_PRIZES_AMOUNT) {
        CustomLogger::LogFortuneWheel("Error! Can not build proper rewards collection");
        return false;
    }
    if (!_fortuneWheelPopUp) {
        CustomLogger::LogError("No fortune wheel pop-up to show the wheel on");
        return false;
    }
    ListHelper::TrimList(_wheelRewards, GameAreaFortuneWheelsConfig::WHEEL_PRIZES_AMOUNT);
    FortuneWheelPopUp& popUp = *_fortuneWheelPopUp;
    popUp.Initialize(_wheelRewards);
    // The listeners capture a raw `this` but are held by the pop-up, which can outlast the route.
    // _life goes with the route, so an expired `alive` tells a listener to leave `this` alone.
    std::weak_ptr<char> alive = _life;
    // Old listeners go first: on a pop-up used before, the handler of an earlier route that is
    // still alive would otherwise answer the same press.
    popUp.OnSpinClicked.RemoveAllListeners();
    popUp.OnSpinClicked.AddListener(popUp, [this, alive] {
        if (!alive.expired()) HandleSpinButtonClick().Forget();
    });
    popUp.OnClaimRewardClicked.RemoveAllListeners();
    popUp.OnClaimRewardClicked.AddListener(popUp, [this, alive] {
        if (!alive.expired()) HandleClaimButtonLogic().Forget();
    });
    popUp.OnRespinForVideoClicked.RemoveAllListeners();
    popUp.OnRespinForVideoClicked.AddListener(popUp, [this, alive] {
        if (!alive.expired()) HandleRespinLogic();
    });
    popUp.AnimatePopUpShow().Forget();
    return true;
}

namespace {

// Takes the route by value, so the coroutine frame owns a share of it. The route lives as long as
// this task waits and is let go when the wait ends or the frame is destroyed.
eng::Task<> KeepUntilFinished(std::shared_ptr<FortuneWheelPopUpRoute> route, eng::Task<> finished) {
    co_await finished;
    route.reset();
}

}  // namespace

std::optional<eng::Task<>> FortuneWheelPopUpRoute::Launch(
    FortuneWheelPopUp* popUp, std::shared_ptr<FortuneWheelConfig> wheelConfig,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
    const std::vector<AbilityInPocketData>& playerAbilities,
    std::function<void(const UniversalFortuneWheelReward&)> onReward, std::function<void()> onRespin,
    eng::WaitScope* waits) {
    auto route = std::make_shared<FortuneWheelPopUpRoute>();
    route->Initialize(popUp, std::move(wheelConfig), std::move(talentsXP_ConfigsContainer), playerAbilities);
    route->OnRewardClaimSuccess.AddListener(eng::Delegate<std::shared_ptr<UniversalFortuneWheelReward>>(
        [onReward = std::move(onReward)](std::shared_ptr<UniversalFortuneWheelReward> prize) {
            if (onReward && prize) onReward(*prize);
        }));
    route->OnRespinClickDetected.AddListener(eng::Delegate<>([onRespin = std::move(onRespin)] {
        if (onRespin) onRespin();
    }));
    // The wait is set up before the start, so a finish raised at any point afterwards is caught.
    // If the start fails, the route is freed on return.
    eng::Task<> finished = EventAwaitExtensions::WaitForEventAsync(route->OnRouteFinishTriggered);
    if (!route->TryToStartRoute()) return std::nullopt;
    if (waits) finished = waits->Bind(std::move(finished));
    return KeepUntilFinished(std::move(route), std::move(finished));
}

// Each slot uses the source at slot modulo source count: with four sources, slots 0 to 5 use
// sources 0, 1, 2, 3, 0, 1. A slot adds at most one prize, from the first entry it can still use.
// A null source or one with nothing left adds none, so the list can end up too short, which
// TryToStartRoute refuses.
std::vector<std::shared_ptr<UniversalFortuneWheelReward>>
FortuneWheelPopUpRoute::GetRewardsFromConfigUniversal() {
    std::vector<std::shared_ptr<UniversalFortuneWheelReward>> rewards;
    if (_wheelConfig == nullptr || _wheelConfig->FortuneWheelRewardConfig.empty()) return rewards;
    const auto& sources = _wheelConfig->FortuneWheelRewardConfig;
    // Positions are per prize type and shared by every source of that type.
    std::set<std::size_t> usedCoins;
    std::set<std::size_t> usedScrolls;
    std::set<std::size_t> usedItems;
    // Abilities are told apart by kind, not by position, so one kind cannot appear twice even when
    // two sources allow it.
    std::set<AbilityCardType> usedAbilities;
    for (int slot = 0; slot < GameAreaFortuneWheelsConfig::WHEEL_PRIZES_AMOUNT; ++slot) {
        const std::shared_ptr<FortuneWheelRewardConfig>& source =
            sources[static_cast<std::size_t>(slot) % sources.size()];
        if (source == nullptr) continue;
        auto prize = std::make_shared<UniversalFortuneWheelReward>();
        prize->WheelPrizeType = source->WheelPrizeType;
        switch (source->WheelPrizeType) {
            case WheelPrizeType::Money:
                // Example with two money sources, A holding 100 and 200 and B holding 50: slot 0
                // takes A's position 0, slot 1 finds position 0 used and adds nothing, slot 2
                // takes A's position 1, which is 200.
                for (std::size_t p = 0; p < source->MoneyRewards.size(); ++p) {
                    if (usedCoins.contains(p)) continue;
                    usedCoins.insert(p);
                    CustomLogger::LogFortuneWheel("ADD COINS");
                    prize->CoinsReward = source->MoneyRewards[p];
                    rewards.push_back(prize);
                    break;
                }
                break;
            case WheelPrizeType::Ability:
                for (const AbilityInPocketData& candidate :
                     BuildUpAbilitiesCardsForSelection(source->AbilitiesRewards)) {
                    if (usedAbilities.contains(candidate.AbilityType)) continue;
                    usedAbilities.insert(candidate.AbilityType);
                    CustomLogger::LogFortuneWheel("ADD ABILITY");
                    prize->AbilityRewardData = candidate;
                    rewards.push_back(prize);
                    break;
                }
                break;
            case WheelPrizeType::Material:
                for (std::size_t p = 0; p < source->ScrollsRewardData.size(); ++p) {
                    if (usedScrolls.contains(p)) continue;
                    usedScrolls.insert(p);
                    CustomLogger::LogFortuneWheel("ADD MATERIAL");
                    if (const auto& scrolls = source->ScrollsRewardData[p]) {
                        prize->ScrollReward.ScrollToUpgrade = scrolls->ScrollType;
                        prize->ScrollReward.Amount = scrolls->Amount;
                    }
                    rewards.push_back(prize);
                    break;
                }
                break;
            case WheelPrizeType::Item: {
                const auto& items = CharacterSelectionTabConfigsHelper::Instance()->ItemsConfig();
                for (std::size_t p = 0; p < source->ItemsToDrop.size() && items != nullptr; ++p) {
                    if (usedItems.contains(p)) continue;
                    // A kind without the drawn rarity leaves its position free for a later slot.
                    std::shared_ptr<UniversalItemInPocket> item =
                        items->RandomizeItemByType(source->ItemsToDrop[p]);
                    if (item == nullptr) continue;
                    usedItems.insert(p);
                    CustomLogger::LogFortuneWheel("ADD ITEMS");
                    prize->ItemReward = *item;
                    rewards.push_back(prize);
                    break;
                }
                break;
            }
        }
    }
    return rewards;
}

// A missing ability list counts as empty, and a result without a value becomes an empty list, so
// the Ability slot finds no candidate and adds no prize.
std::vector<AbilityInPocketData> FortuneWheelPopUpRoute::BuildUpAbilitiesCardsForSelection(
    const std::vector<AbilityCardType>& allowed) {
    static const std::vector<AbilityInPocketData> NONE;
    std::optional<std::vector<AbilityInPocketData>> offers =
        AbilitiesHelper::BuildUpAbilitiesCardsForSelection(
            _talentsXP_ConfigsContainer.get(), &allowed,
            _playerAbilities != nullptr ? *_playerAbilities : NONE, AbilitiesHelper::ALL_OFFERS);
    return offers.value_or(std::vector<AbilityInPocketData>{});
}

// Serves the first spin and the respin after a watched video. Each run draws from the whole prize
// list and replaces _finalReward, so a respin gives up the earlier prize and may draw the same one
// again.
eng::Task<> FortuneWheelPopUpRoute::HandleSpinButtonClick() {
    eng::Ref<FortuneWheelPopUp> popUp = _fortuneWheelPopUp;
    if (!popUp || _wheelRewards.empty()) co_return;
    std::weak_ptr<char> alive = _life;
    // The result is drawn before the wheel moves; the wheel only shows it.
    _finalReward = RandomElementFromList::GetRandomElement(_wheelRewards);
    popUp->External_AssignRewardSector(_finalReward);
    popUp->BlockInterractions();
    popUp->HideSpinButton();
    eng::Task<> spin = popUp->LaunchFortuneWHeelSpinAnimation();
    co_await spin;
    // The route may be gone after the wait, so from here on the pop-up is reached through the
    // local Ref and no member is read.
    if (!popUp || alive.expired()) co_return;
    popUp->ShowClaimOrRespinButtons();
    popUp->UnblockInterractions();
}

eng::Task<> FortuneWheelPopUpRoute::HandleClaimButtonLogic() {
    eng::Ref<FortuneWheelPopUp> popUp = _fortuneWheelPopUp;
    if (!popUp || _claimed || _finalReward == nullptr) co_return;
    // Set before the first wait, so a second claim during the coin flight returns at once and the
    // prize is not reported twice.
    _claimed = true;
    std::weak_ptr<char> alive = _life;
    popUp->BlockInterractions();
    eng::Task<> coins = popUp->LaunchAdditionalGetRewardAnimation();
    co_await coins;
    if (!popUp || alive.expired()) co_return;
    OnRewardClaimSuccess.Invoke(_finalReward);
    // A claim listener may destroy the route or the pop-up, hence another check right after the
    // event.
    if (!popUp || alive.expired()) co_return;
    // The wait is created before the hide starts; in the other order, a close raised during the
    // hide call would be missed and the route would never finish.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    if (popUp) popUp->GetGameObject().SetActive(false);
    if (!alive.expired()) OnRouteFinishTriggered.Invoke();
}

void FortuneWheelPopUpRoute::HandleRespinLogic() {
    eng::Ref<FortuneWheelPopUp> popUp = _fortuneWheelPopUp;
    if (!popUp) return;
    CustomAnalyticsProvider* analytics = CustomAnalyticsProvider::Instance();
    // Asking without a ready video may never be answered, which would leave the wheel blocked for good.
    if (!analytics->IsRewardedAdAvailable()) {
        CustomLogger::LogFortuneWheel("Respin skipped: no rewarded video ready");
        popUp->UpdateVideoButton();
        return;
    }
    OnRespinClickDetected.Invoke();
    // Blocked before the request, so an answer given inside the call can still lift the block.
    popUp->BlockInterractions();
    std::weak_ptr<char> alive = _life;
    analytics->ShowRewardedAd(RESPIN_VIDEO_PLACEMENT, [this, alive, popUp](bool watched) {
        if (alive.expired() || !popUp) return;
        // A watched video leads straight into a new spin, which keeps the block until its result
        // is shown. Otherwise _finalReward is unchanged, and lifting the block lets the player
        // claim the earlier prize or try another respin.
        if (watched) {
            HandleSpinButtonClick().Forget();
            return;
        }
        popUp->UnblockInterractions();
    });
}
