#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

// The talents rank of the top bar: the rank (one-based), a bar of the rank's experience and "points/max".
class TalentsXP_Widget : public eng::Component {
public:
    eng::Ref<eng::Label> _talentsXP_Level_Label;
    eng::Ref<eng::Slider> _talentsXP_ProgressBar;
    eng::Ref<eng::Label> _talentsXP_Status;

    void Initialize(int currentLevelIndex, int maxXPtoReach, int alreadyHaveXP) {
        SetProgressBarStatus(currentLevelIndex, maxXPtoReach, alreadyHaveXP);
    }
    void SetProgressBarStatus(int currentLevelIndex, int maxXPtoReach, int alreadyHaveXP);
};
