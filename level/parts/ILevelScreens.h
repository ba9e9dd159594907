#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "frame/save/AbilityInPocketData.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

class AbilitiesTreesConfig;
class FortuneWheelConfig;

// The pop-ups the level's tasks open, each through a route made per use. Every task completes once its
// pop-up has reported its one result.
class ILevelScreens {
public:
    struct CardsClaims {
        std::function<void(const AbilityInPocketData&)> OnFirstClaimedForFree;
        std::function<void(const AbilityInPocketData&)> OnClaimedForVideo;
    };

    virtual ~ILevelScreens() = default;

    // The level-up cards; completes with the claimed cards in claim order (at once with none when no offer
    // can be built).
    virtual eng::Task<std::vector<AbilityInPocketData>> ShowCardsSelection(
        int completedLevel, bool isFromSuperTalent, const std::vector<AbilityInPocketData>& playerAbilities,
        CardsClaims claims) = 0;
    // The fortune wheel on `config`; nothing when its route cannot start. `onReward` runs for each claimed
    // prize, `onRespin` for each respin press.
    virtual std::optional<eng::Task<>> TryToShowFortuneWheel(
        const std::shared_ptr<FortuneWheelConfig>& config,
        const std::vector<AbilityInPocketData>& playerAbilities,
        std::function<void(const UniversalFortuneWheelReward&)> onReward, std::function<void()> onRespin) = 0;
    // The revive offer; true when the hero may get up.
    virtual eng::Task<bool> ShowLastChance() = 0;
    // The settings; true when the player confirmed leaving the level.
    virtual eng::Task<bool> ShowSettings(const std::vector<AbilityInPocketData>& playerAbilities,
                                         const AbilitiesTreesConfig* abilitiesData) = 0;
    virtual eng::Task<> ShowRateUs() = 0;
};
