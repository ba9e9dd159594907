#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/AbilityCardType.h"
#include "frame/save/AbilityInPocketData.h"

namespace eng {
class WaitScope;
}

class FortuneWheelConfig;
class FortuneWheelPopUp;
class TalentsXP_ConfigsContainer;
class UniversalFortuneWheelReward;

// One fortune wheel: builds its six prizes from the wheel's prize sources, shows the wheel, draws the
// result before the wheel turns, offers the claim and a respin for a rewarded video, and reports the
// claimed prize once, before the pop-up closes; the route ends after the pop-up has closed.
class FortuneWheelPopUpRoute {
public:
    static constexpr const char* RESPIN_VIDEO_PLACEMENT = "fortune-wheel-respin-placement";

    // Stores the four; the prize list starts empty, with no result. `playerAbilities` is the hero's
    // list itself (read when the prizes are built in TryToStartRoute), not a copy.
    void Initialize(FortuneWheelPopUp* fortuneWheelPopUp, std::shared_ptr<FortuneWheelConfig> wheelConfig,
                    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
                    const std::vector<AbilityInPocketData>& playerAbilities);
    // Builds the prizes and shows the wheel; false (logged, nothing shown) when fewer than six prizes
    // can be built or there is no pop-up.
    bool TryToStartRoute();
    // The level's way in: makes a route on `popUp` for `wheelConfig` and starts it, with `onReward` told the
    // claimed prize and `onRespin` each respin press; nothing when the wheel cannot be shown. The task
    // completes when the route has finished and keeps the route alive until then, or until `waits` (when
    // given) is destroyed: then the route is freed without finishing.
    static std::optional<eng::Task<>> Launch(
        FortuneWheelPopUp* popUp, std::shared_ptr<FortuneWheelConfig> wheelConfig,
        std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer,
        const std::vector<AbilityInPocketData>& playerAbilities,
        std::function<void(const UniversalFortuneWheelReward&)> onReward, std::function<void()> onRespin,
        eng::WaitScope* waits = nullptr);

    // The prizes of the wheel's sources, round robin from the first source, at most six.
    std::vector<std::shared_ptr<UniversalFortuneWheelReward>> GetRewardsFromConfigUniversal();
    // Every allowed kind that can still be offered, as its next level for an owned kind, in order.
    std::vector<AbilityInPocketData> BuildUpAbilitiesCardsForSelection(
        const std::vector<AbilityCardType>& allowed);
    eng::Task<> HandleSpinButtonClick();
    eng::Task<> HandleClaimButtonLogic();
    void HandleRespinLogic();

    // Raised once, after the pop-up has closed and been deactivated.
    eng::Event<> OnRouteFinishTriggered;
    // Raised on each respin press (before the video is asked for).
    eng::Event<> OnRespinClickDetected;
    // Raised once with the claimed prize, before the pop-up hides.
    eng::Event<std::shared_ptr<UniversalFortuneWheelReward>> OnRewardClaimSuccess;

    const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& WheelRewards() const {
        return _wheelRewards;
    }
    const std::shared_ptr<UniversalFortuneWheelReward>& FinalReward() const { return _finalReward; }

private:
    std::shared_ptr<char> _life = std::make_shared<char>();
    std::shared_ptr<FortuneWheelConfig> _wheelConfig;
    eng::Ref<FortuneWheelPopUp> _fortuneWheelPopUp;
    const std::vector<AbilityInPocketData>* _playerAbilities = nullptr;
    std::shared_ptr<TalentsXP_ConfigsContainer> _talentsXP_ConfigsContainer;
    std::vector<std::shared_ptr<UniversalFortuneWheelReward>> _wheelRewards;
    std::shared_ptr<UniversalFortuneWheelReward> _finalReward;
    bool _claimed = false;
};
