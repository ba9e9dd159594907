#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace eng {

/// Which local value of a bone a track animates.
enum class TransformProperty { LocalPosition, LocalRotation, LocalScale };

/// How a track moves between two keys.
enum class KeyInterpolation {
    Linear,  ///< straight from key to key
    Smooth,  ///< eased in and out at every key (smoothstep)
    Step,    ///< holds each key's value until the next key
};

/// A value of a track at a time: a position or scale, or a rotation as Euler angles in degrees (as
/// Transform takes them); rotations are interpolated as quaternions, the short way round.
struct Vector3Key {
    float Time = 0.0f;
    glm::vec3 Value{0.0f};
};

/// The keys of one property of one bone. `Path` names the bone below the animator's object as
/// Transform::Find takes it ("Body/ArmL"); empty is the animator's own object.
struct BoneTrack {
    std::string Path;
    TransformProperty Property = TransformProperty::LocalPosition;
    KeyInterpolation Interpolation = KeyInterpolation::Linear;
    std::vector<Vector3Key> Keys;  ///< sorted by time
    /// Of a rotation track: each key's rotation as a quaternion, kept in step with Keys by
    /// AnimationClip::Key (when the sizes differ the Euler values are converted on every evaluation).
    std::vector<glm::quat> Rotations{};

    /// The position or scale (or Euler angles) at `time`: the first key before it, the last after it.
    glm::vec3 Evaluate(float time) const;
    /// The rotation at `time` (rotation tracks).
    glm::quat EvaluateRotation(float time) const;
};

/// A timeline authored in code: key tracks on the bones of a model built from primitives, and named
/// events. A state of an AnimatorController plays it (AnimatorState::FromClip).
class AnimationClip {
public:
    /// Name, for logs.
    std::string Name;
    /// Seconds of one pass.
    float Length = 1.0f;
    /// Starts again at its end (true) or holds its last pose.
    bool Loop = true;
    /// Events, each at a time of the pass.
    std::vector<AnimationEvent> Events;
    /// The tracks.
    std::vector<BoneTrack> Tracks;

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop)
        : Name(std::move(name)), Length(length), Loop(loop) {}

    /// Adds (or replaces, at an equal time) a key of `property` on the bone at `path`, making the track
    /// on first use with `interpolation`; returns the clip for chaining.
    AnimationClip& Key(const std::string& path, TransformProperty property, float time,
                       const glm::vec3& value, KeyInterpolation interpolation = KeyInterpolation::Linear);
    /// Adds an event calling `functionName` at `time`; returns the clip for chaining.
    AnimationClip& Event(float time, std::string functionName);
    /// The track of `property` on `path`, or null.
    const BoneTrack* FindTrack(const std::string& path, TransformProperty property) const;
};

}  // namespace eng
