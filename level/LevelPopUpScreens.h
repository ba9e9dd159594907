#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/WaitScope.h"
#include "engine/core/Ref.h"
#include "level/parts/ILevelScreens.h"

class AbilitiesCategoriesMap;
class CardsSelectionPopUp;
class GameSettingsPopUp;
class LastChanceToContinuePopUp;
class RateUsCustomPopUp;
class TalentsXP_ConfigsContainer;

// The game scene's pop-ups behind the level's tasks: each call makes a new route on the scene's pop-up,
// starts it and completes with the route's one result.
class LevelPopUpScreens : public ILevelScreens {
public:
    // Starts the wheel's route on the scene's wheel pop-up, or returns nothing when it cannot start; the
    // route's wait is bound to the scope given.
    using WheelLauncher = std::function<std::optional<eng::Task<>>(
        const std::shared_ptr<FortuneWheelConfig>&, const std::vector<AbilityInPocketData>&,
        std::function<void(const UniversalFortuneWheelReward&)>, std::function<void()>, eng::WaitScope&)>;

    eng::Ref<CardsSelectionPopUp> CardsPopUp;
    eng::Ref<LastChanceToContinuePopUp> LastChancePopUp;
    eng::Ref<GameSettingsPopUp> SettingsPopUp;
    eng::Ref<RateUsCustomPopUp> RateUsPopUp;
    std::shared_ptr<AbilitiesCategoriesMap> CardsPlan;
    std::shared_ptr<TalentsXP_ConfigsContainer> TalentsConfigs;
    // Set by the scene when it has a wheel pop-up; without it no wheel route can start.
    WheelLauncher FortuneWheel;

    eng::Task<std::vector<AbilityInPocketData>> ShowCardsSelection(
        int completedLevel, bool isFromSuperTalent, const std::vector<AbilityInPocketData>& playerAbilities,
        CardsClaims claims) override;
    std::optional<eng::Task<>> TryToShowFortuneWheel(
        const std::shared_ptr<FortuneWheelConfig>& config,
        const std::vector<AbilityInPocketData>& playerAbilities,
        std::function<void(const UniversalFortuneWheelReward&)> onReward,
        std::function<void()> onRespin) override;
    eng::Task<bool> ShowLastChance() override;
    eng::Task<bool> ShowSettings(const std::vector<AbilityInPocketData>& playerAbilities,
                                 const AbilitiesTreesConfig* abilitiesData) override;
    eng::Task<> ShowRateUs() override;

private:
    // Each route lives in its coroutine's frame and waits on its own result event, so nothing but this
    // scope could free a route whose pop-up is still up when the scene goes (a run that ends mid-pop-up).
    eng::WaitScope _routeWaits;
};
