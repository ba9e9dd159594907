/*
 * Builds and samples curves made of keys in time order. The constructors sort what they are given,
 * and Linear, EaseInOut and Constant build their keys and go through them. AddKey and RemoveKey
 * keep that order, which Evaluate needs for its binary search for the segment around a time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

namespace {

void SortKeys(std::vector<Keyframe>& keys) {
    // Stable, so keys of equal time stay in the order given: the first ends the segment on its
    // left and the last starts the one on its right, which makes a jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    SortKeys(_keys);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    SortKeys(_keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // One key, with v1 dropped, since the slope would divide by zero.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    // First key strictly after `time`; the segment is [i - 1, i].
    const auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    const float dt = k1.Time - k0.Time;
    if (dt <= 0.0f) return k1.Value;
    // An infinite tangent marks a step: k0's value holds until k1's time is reached.
    if (std::isinf(k0.OutTangent) || std::isinf(k1.InTangent)) return k0.Value;

    const float s = (time - k0.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to s. Linear(0, 0, 2, 4) has slope
    // 2; at time 1, s is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * k0.Value + h10 * dt * k0.OutTangent + h01 * k1.Value + h11 * dt * k1.InTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto it = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](const Keyframe& k, float t) { return k.Time < t; });
    if (it != _keys.end() && it->Time == key.Time) return -1;
    const auto inserted = _keys.insert(it, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length())
        throw std::out_of_range("AnimationCurve::RemoveKey: index out of range");
    _keys.erase(_keys.begin() + index);
}

}  // namespace eng
