#pragma once

#include "engine/tween/Ease.h"

namespace eng {

/// Evaluates the standard easing curves on normalised time.
class Easing {
public:
    /// The ease used where a tween names none.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;
    /// Back eases' default overshoot.
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;
    /// Elastic eases' default period (as a fraction of the duration; 0 picks the ease's own default).
    static constexpr float DEFAULT_PERIOD = 0.0f;

    /// Value of `ease` at `t` in [0, 1]; 0 at t = 0 and 1 at t = 1 for every ease. `overshoot`
    /// is the back eases' overshoot and the elastic eases' amplitude; `period` the elastic period.
    static float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT,
                          float period = DEFAULT_PERIOD);
};

}  // namespace eng
