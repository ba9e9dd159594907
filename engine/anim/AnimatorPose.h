#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class AnimationClip;
class Transform;

/// Blends the clips an Animator plays into local positions, rotations and scales of the bones under
/// its object, layer over layer, and writes them. Bones are found by path once per clip and held
/// weakly (a destroyed bone is skipped); the values a bone had when it was found are its rest pose,
/// which the first layer's blend starts from, so that a property only an upper layer animates
/// blends with its rest value, not with the last frame's. Properties no playing clip animates keep
/// whatever they hold.
class AnimatorPose {
public:
    /// Forgets every bone found (the model or the clips changed).
    void Clear();
    /// Starts a frame's pose over the bones below `root`.
    void Begin(Transform& root);
    /// Blends one layer over the pose so far: `to` at `toTime` seconds faded in by `fade` (0..1) over
    /// `from` at `fromTime` (either may be null), the result laid over the pose by `weight` (0..1).
    void AddLayer(const AnimationClip* from, float fromTime, const AnimationClip* to, float toTime,
                  float fade, float weight);
    /// Writes the blended values to the bones.
    void Apply();

private:
    static constexpr int PROPERTIES = 3;  // position, rotation, scale
    struct Value {
        glm::vec3 Vector{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Binding {
        Ref<Transform> Bone;
        Value Rest[PROPERTIES];
        Value Current[PROPERTIES];
        Value Source[PROPERTIES];
        Value Target[PROPERTIES];
        std::uint8_t SourceMask = 0;
        std::uint8_t TargetMask = 0;
        std::uint8_t Written = 0;
        bool Read = false;     // Current holds the bone's values this frame
        bool InLayer = false;  // in _layerBones
    };

    const std::vector<int>& BindingsOf(const AnimationClip& clip);
    void Sample(const AnimationClip& clip, float time, bool target);

    Transform* _root = nullptr;
    std::vector<Binding> _bindings;
    std::unordered_map<std::string, int> _byPath;
    std::unordered_map<const AnimationClip*, std::vector<int>> _byClip;  // per track, -1: no such bone
    std::vector<int> _frameBones;
    std::vector<int> _layerBones;
};

}  // namespace eng
