#pragma once

#include "engine/core/Ref.h"

class WheelRewardWidget;

// One sector of the wheel: the wheel angles (degrees about its z axis, bounds included) at which the
// pointer stands over it, and the widget drawn on it.
struct Sector {
    float StartAngle = 0.0f;
    float EndAngle = 0.0f;
    eng::Ref<WheelRewardWidget> RewardWidget;
};
