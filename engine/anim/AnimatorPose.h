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
    /// A clip at a time (seconds) with its share of a state's pose.
    struct WeightedClip {
        const AnimationClip* Clip = nullptr;
        float Time = 0.0f;
        float Weight = 1.0f;
    };
    /// Blends one layer over the pose so far: the clips of the state fading in (`to`, their shares
    /// summing to 1) faded in by `fade` (0..1) over those of the state fading out (`from`; either list
    /// may be empty), the result laid over the pose by `weight` (0..1).
    void AddLayer(const std::vector<WeightedClip>& from, const std::vector<WeightedClip>& to, float fade,
                  float weight);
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
        float SourceShare[PROPERTIES] = {};
        float TargetShare[PROPERTIES] = {};
        std::uint8_t SourceMask = 0;
        std::uint8_t TargetMask = 0;
        std::uint8_t Written = 0;
        bool Read = false;     // Current holds the bone's values this frame
        bool InLayer = false;  // in _layerBones
    };

    const std::vector<int>& BindingsOf(const AnimationClip& clip);
    void Sample(const AnimationClip& clip, float time, float share, bool target);
    static void Resolve(Value& value, float share, const Value& base, bool rotation);

    Transform* _root = nullptr;
    std::vector<Binding> _bindings;
    std::unordered_map<std::string, int> _byPath;
    std::unordered_map<const AnimationClip*, std::vector<int>> _byClip;  // per track, -1: no such bone
    std::vector<int> _frameBones;
    std::vector<int> _layerBones;
};

}  // namespace eng
