/*
 * Remembers one layer's requested animation, starting with Idle, and tells the basic states from
 * custom ones.
 */
#pragma once

#include "movement/utils/AnimatorParameters.h"

enum class CharacterAnimationLayer { Default = 0 };

// The state last requested on one animator layer.
struct LayerData {
    int CurrentAnimationHash = AnimatorParameters::Idle;

    // A hash outside these four counts as custom, including a newly added movement state.
    bool InCustomAnimation() const {
        return CurrentAnimationHash != AnimatorParameters::Moving &&
               CurrentAnimationHash != AnimatorParameters::Sprinting &&
               CurrentAnimationHash != AnimatorParameters::Idle &&
               CurrentAnimationHash != AnimatorParameters::NoneAnimation;
    }
};
