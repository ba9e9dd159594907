#pragma once

#include <memory>

#include "combat/experience/GameXPUpdateType.h"
#include "engine/core/Component.h"

namespace eng {
class Label;
class Sequence;
class Slider;
class Transform;
}  // namespace eng

// The in-run experience bar of the level display: a slider, the level label (shown one-based) and the
// level badge that pumps on a level-up.
class GameXP_LevelProgressionWidget : public eng::Component {
public:
    static constexpr float SLIDER_INCREASE_DURATION = 0.2f;

    eng::Slider* _xpPregressBar = nullptr;
    eng::Label* _levelLabel = nullptr;
    eng::Transform* _levelWidget = nullptr;

    // Shows the bar at once, as at level start.
    void Initialize(int currentLevel, int maxXPtoReach, int alreadyHaveXP);
    void SetProgressBarStatus(int currentLevel, int maxXPtoReach, int alreadyHaveXP,
                              GameXPUpdateType updateType);
    // Scales the badge to 1.1 and back in 0.1 s each way, replacing a pump that runs.
    void AnimateLevelCounterPump();

private:
    void SetLabel(int currentLevel);
    void TweenSliderTo(float value, bool linear);

    std::shared_ptr<eng::Sequence> _pumpSequence;
};
