#pragma once

namespace eng {

/// One key of an AnimationCurve: a value at a time with the slopes on either side.
struct Keyframe {
    /// Time of the key.
    float Time = 0.0f;
    /// Value at `Time`.
    float Value = 0.0f;
    /// Slope arriving at the key (an infinite slope holds the previous key's value: a step).
    float InTangent = 0.0f;
    /// Slope leaving the key (an infinite slope holds this key's value until the next key).
    float OutTangent = 0.0f;
};

}  // namespace eng
