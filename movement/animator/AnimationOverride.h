#pragma once

#include "movement/animator/AnimationOverrideData.h"

// The overrides the template's characters use.
class AnimationOverride {
public:
    static constexpr int TO_SPRINT_PRIORITY = 5;
    // "Moving" becomes "Sprinting", cross-faded in 0.3 s.
    static AnimationOverrideData& ToSprint();
};
