#pragma once

namespace eng {

/// How a rotation tween turns towards Euler end angles.
enum class RotateMode {
    Fast,           ///< the shortest way between the two orientations
    FastBeyond360,  ///< each Euler angle runs from its start to its end value, so -360 is a full turn
};

}  // namespace eng
