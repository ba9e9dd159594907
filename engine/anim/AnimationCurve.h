#pragma once

#include <initializer_list>
#include <vector>

#include "engine/anim/Keyframe.h"

namespace eng {

/// A designer curve made of keys: cubic Hermite segments between keys, clamped outside them.
class AnimationCurve {
public:
    /// An empty curve; it evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// A curve through `keys` (sorted by time here).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    /// A curve through `keys` (sorted by time here).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A curve from (t0, v0) to (t1, v1) with flat tangents at both ends (smoothstep between them).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// A curve holding `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The curve's value at `time`: the first key's value before it, the last key's value after it.
    float Evaluate(float time) const;
    /// Inserts `key` in time order and returns its index; a key at an existing time is refused (-1).
    int AddKey(const Keyframe& key);
    /// Removes the key at `index`; an index outside the keys throws std::out_of_range.
    void RemoveKey(int index);
    /// The keys, sorted by time.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Number of keys.
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace eng
