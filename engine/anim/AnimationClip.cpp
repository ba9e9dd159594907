/*
 * Builds keyframe tracks and samples them at a given time. Key keeps each track's keys sorted by
 * time with no two at the same time, and sampling depends on that order for its binary search.
 * Rotation keys are stored as Euler angles, with a parallel list of quaternions rebuilt on each
 * edit so that sampling need not convert them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

namespace {

// The pair of keys around `time` and how far between them it lies (0..1, eased per interpolation).
struct Span {
    const Vector3Key* From;
    const Vector3Key* To;
    float T;
};

// Needs at least one key; both callers return early on an empty track. Times outside the keys hold
// the first or last value.
Span Find(const BoneTrack& track, float time) {
    const auto& keys = track.Keys;
    if (time <= keys.front().Time) return {&keys.front(), &keys.front(), 0.0f};
    if (time >= keys.back().Time) return {&keys.back(), &keys.back(), 0.0f};
    // Finds the first key strictly later than the time. The two checks above ensure that it exists
    // and has a key before it, so the divisor below is positive.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Vector3Key& key) { return t < key.Time; });
    const Vector3Key& to = *next;
    const Vector3Key& from = *(next - 1);
    // Keys at 1 and 3 sampled at 2.5 give 0.75.
    float t = (time - from.Time) / (to.Time - from.Time);
    switch (track.Interpolation) {
        case KeyInterpolation::Linear:
            break;
        case KeyInterpolation::Smooth:
            // Eases in and out with zero slope at both keys: 0.25 becomes about 0.156, and 0.5
            // stays 0.5.
            t = t * t * (3.0f - 2.0f * t);
            break;
        case KeyInterpolation::Step:
            // Holds the earlier key's value until the next key's time is reached.
            t = 0.0f;
            break;
    }
    return {&from, &to, t};
}

}  // namespace

glm::vec3 BoneTrack::Evaluate(float time) const {
    if (Keys.empty()) return glm::vec3(0.0f);
    const Span span = Find(*this, time);
    return glm::mix(span.From->Value, span.To->Value, span.T);
}

glm::quat BoneTrack::EvaluateRotation(float time) const {
    if (Keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Span span = Find(*this, time);
    // Keys filled in without going through Key may have no matching quaternions; they are then
    // converted on each call.
    const bool cached = Rotations.size() == Keys.size();
    auto rotationOf = [&](const Vector3Key* key) {
        return cached ? Rotations[static_cast<std::size_t>(key - Keys.data())]
                      : Transform::EulerToQuat(key->Value);
    };
    const glm::quat from = rotationOf(span.From);
    if (span.T <= 0.0f) return from;
    glm::quat to = rotationOf(span.To);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter arc.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::slerp(from, to, span.T));
}

// The interpolation counts only when this call creates the track; for an existing track it is
// ignored.
AnimationClip& AnimationClip::Key(const std::string& path, TransformProperty property, float time,
                                  const glm::vec3& value, KeyInterpolation interpolation) {
    auto track = std::find_if(Tracks.begin(), Tracks.end(),
                              [&](const BoneTrack& t) { return t.Path == path && t.Property == property; });
    if (track == Tracks.end()) {
        Tracks.push_back(BoneTrack{path, property, interpolation, {}});
        track = Tracks.end() - 1;
    }
    auto& keys = track->Keys;
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Vector3Key& key, float t) { return key.Time < t; });
    // A second key at exactly the same time replaces the value, which also keeps Find from
    // dividing by zero.
    if (at != keys.end() && at->Time == time) {
        at->Value = value;
    } else {
        at = keys.insert(at, Vector3Key{time, value});
    }
    if (property == TransformProperty::LocalRotation) {
        auto& rotations = track->Rotations;
        // An insertion shifts the later indices, so the whole list is rebuilt to stay aligned with
        // the keys.
        rotations.clear();
        for (const Vector3Key& key : keys) rotations.push_back(Transform::EulerToQuat(key.Value));
    }
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    AnimationEvent event;
    event.Time = time;
    event.FunctionName = std::move(functionName);
    // Events stay in the order they were added; they are not sorted by time.
    Events.push_back(std::move(event));
    return *this;
}

// The pointer refers into Tracks, so adding a track can invalidate it.
const BoneTrack* AnimationClip::FindTrack(const std::string& path, TransformProperty property) const {
    for (const BoneTrack& track : Tracks) {
        if (track.Path == path && track.Property == property) return &track;
    }
    return nullptr;
}

}  // namespace eng
