#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

/// How ValueTween interpolates, offsets (incremental loops) and blends (additive tweens) a value.
/// Arithmetic values (float and GLM vectors) interpolate per component without clamping.
template <typename T>
struct TweenValueTraits {
    /// The value at eased time `k` between `from` and `to` (k may leave [0, 1]).
    static T Lerp(const T& from, const T& to, float k) { return from + (to - from) * k; }
    /// `value` moved on by `loops` times the change from `from` to `to`.
    static T Offset(const T& value, const T& from, const T& to, int loops) {
        return value + (to - from) * static_cast<float>(loops);
    }
    /// `value` relative to `base`: base + value.
    static T Relative(const T& base, const T& value) { return base + value; }
    /// `current` changed by the step from `last` to `next`.
    static T Blend(const T& current, const T& last, const T& next) { return current + (next - last); }
};

/// Rotations take the shortest path between the two orientations (spherical interpolation).
template <>
struct TweenValueTraits<glm::quat> {
    static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float k) {
        return glm::slerp(from, to, k);
    }
    static glm::quat Offset(const glm::quat& value, const glm::quat& from, const glm::quat& to, int loops) {
        const glm::quat step = to * glm::inverse(from);
        glm::quat result = value;
        for (int i = 0; i < loops; ++i) result = step * result;
        return glm::normalize(result);
    }
    static glm::quat Relative(const glm::quat& base, const glm::quat& value) { return value * base; }
    static glm::quat Blend(const glm::quat& current, const glm::quat& last, const glm::quat& next) {
        return glm::normalize(next * glm::inverse(last) * current);
    }
};

}  // namespace eng
