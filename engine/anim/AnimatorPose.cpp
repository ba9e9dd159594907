/*
 * Turns weighted clips into bone transforms, once per frame: Begin, then AddLayer for each layer
 * from the bottom up, then Apply. AddLayer has Sample sum the clips of each side of a fade per
 * bone, has Resolve fill those sums up from the pose below, and blends the result into Current,
 * which the next layer builds on. Bones are addressed by index into _bindings, and the frame and
 * layer lists name the ones touched, so untouched bones cost nothing.
 */
#include "engine/anim/AnimatorPose.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

// The index doubles as the bit number in the masks, with 0 for position, 1 for rotation and 2 for
// scale; Rest, AddLayer and Apply hard-code that order.
int PropertyIndex(TransformProperty property) {
    return static_cast<int>(property);
}

// Looping time wraps, so 2.5 s into a 1 s clip samples at 0.5 s. A clip without length returns
// early because fmod by zero gives NaN.
float ClipTime(const AnimationClip& clip, float time) {
    if (clip.Length <= 0.0f) return 0.0f;
    if (!clip.Loop) return std::min(time, clip.Length);
    return std::fmod(std::max(time, 0.0f), clip.Length);
}

glm::quat Slerp(const glm::quat& a, glm::quat b, float t) {
    // Most blends are all or nothing (no fade, a full layer): skip the trigonometry.
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace

void AnimatorPose::Clear() {
    _bindings.clear();
    _byPath.clear();
    _byClip.clear();
    _frameBones.clear();
    _layerBones.clear();
}

void AnimatorPose::Begin(Transform& root) {
    // Cached bindings hold bones found below the old root, so a different root has to drop them
    // all.
    if (_root != &root) Clear();
    _root = &root;
    _frameBones.clear();
}

const std::vector<int>& AnimatorPose::BindingsOf(const AnimationClip& clip) {
    auto found = _byClip.find(&clip);
    if (found != _byClip.end()) return found->second;
    std::vector<int> indices;
    for (const BoneTrack& track : clip.Tracks) {
        auto known = _byPath.find(track.Path);
        if (known == _byPath.end()) {
            Transform* bone = track.Path.empty() ? _root : _root->Find(track.Path);
            if (!bone) {
                Log::Warning("Animator '" + _root->GetName() + "': clip '" + clip.Name + "' animates '" +
                             track.Path + "', which the model lacks");
            }
            // A missing bone gets a binding as well, with a null Bone. That keeps the index list
            // parallel to clip.Tracks, which Sample relies on, and limits the warning to once per
            // path until Clear.
            Binding binding;
            binding.Bone = bone;
            if (bone) {
                binding.Rest[0].Vector = bone->GetLocalPosition();
                binding.Rest[1].Rotation = bone->GetLocalRotation();
                binding.Rest[2].Vector = bone->GetLocalScale();
            }
            _bindings.push_back(binding);
            known = _byPath.emplace(track.Path, static_cast<int>(_bindings.size()) - 1).first;
        }
        indices.push_back(known->second);
    }
    return _byClip.emplace(&clip, std::move(indices)).first->second;
}

void AnimatorPose::Sample(const AnimationClip& clip, float time, float share, bool target) {
    // Fetched before any Binding reference is taken, since a first lookup can grow _bindings and
    // move its elements.
    const std::vector<int>& indices = BindingsOf(clip);
    const float t = ClipTime(clip, time);
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
        Binding& b = _bindings[static_cast<std::size_t>(indices[i])];
        Transform* bone = b.Bone.Get();
        if (!bone) continue;
        if (!b.Read) {
            std::copy(std::begin(b.Rest), std::end(b.Rest), std::begin(b.Current));
            b.Read = true;
            b.Written = 0;
            _frameBones.push_back(indices[i]);
        }
        if (!b.InLayer) {
            b.InLayer = true;
            b.SourceMask = 0;
            b.TargetMask = 0;
            _layerBones.push_back(indices[i]);
        }
        const BoneTrack& track = clip.Tracks[i];
        const int p = PropertyIndex(track.Property);
        const auto bit = static_cast<std::uint8_t>(1 << p);
        std::uint8_t& mask = target ? b.TargetMask : b.SourceMask;
        Value& value = target ? b.Target[p] : b.Source[p];
        float& sum = target ? b.TargetShare[p] : b.SourceShare[p];
        if (!(mask & bit)) {
            // The sum starts from a zero quaternion; the identity that Value defaults to would
            // count as an extra rotation in the mix.
            value = Value{glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f)};
            sum = 0.0f;
            mask |= bit;
        }
        // Clips of one side add up by their shares (a blend tree's weights).
        if (track.Property == TransformProperty::LocalRotation) {
            glm::quat q = track.EvaluateRotation(t);
            // q and -q are the same rotation, so the sign is matched to the sum; opposite signs
            // would cancel instead of adding up.
            if (sum > 0.0f && glm::dot(value.Rotation, q) < 0.0f) q = -q;
            value.Rotation += q * share;
        } else {
            value.Vector += track.Evaluate(t) * share;
        }
        sum += share;
    }
}

// Completes a weighted sum: with a share of 0.75, a sum of 3 and a base of 2, the vector becomes 3
// + 2 * 0.25 = 3.5.
void AnimatorPose::Resolve(Value& value, float share, const Value& base, bool rotation) {
    // Shares short of 1 (a clip of the mix lacks the track) are made up by the pose below.
    const float rest = std::max(0.0f, 1.0f - share);
    if (rotation) {
        glm::quat b = base.Rotation;
        if (share > 0.0f && glm::dot(value.Rotation, b) < 0.0f) b = -b;
        value.Rotation = glm::normalize(value.Rotation + b * rest);
    } else {
        value.Vector += base.Vector * rest;
    }
}

void AnimatorPose::AddLayer(const std::vector<WeightedClip>& from, const std::vector<WeightedClip>& to,
                            float fade, float weight) {
    if (!_root || weight <= 0.0f) return;
    _layerBones.clear();
    if (fade < 1.0f) {
        for (const WeightedClip& clip : from)
            if (clip.Clip && clip.Weight > 0.0f) Sample(*clip.Clip, clip.Time, clip.Weight, false);
    }
    if (fade > 0.0f) {
        for (const WeightedClip& clip : to)
            if (clip.Clip && clip.Weight > 0.0f) Sample(*clip.Clip, clip.Time, clip.Weight, true);
    }
    for (int index : _layerBones) {
        Binding& b = _bindings[static_cast<std::size_t>(index)];
        // Reset here so that the next layer's first Sample of this bone clears its masks and lists
        // it again.
        b.InLayer = false;
        for (int p = 0; p < PROPERTIES; ++p) {
            const bool source = b.SourceMask & (1 << p);
            const bool target = b.TargetMask & (1 << p);
            if (!source && !target) continue;
            Value& current = b.Current[p];
            if (source) Resolve(b.Source[p], b.SourceShare[p], current, p == 1);
            if (target) Resolve(b.Target[p], b.TargetShare[p], current, p == 1);
            // A property only one of the two states animates blends with the pose below this layer.
            const Value& s = source ? b.Source[p] : current;
            const Value& d = target ? b.Target[p] : current;
            if (p == 1) {
                current.Rotation = Slerp(current.Rotation, Slerp(s.Rotation, d.Rotation, fade), weight);
            } else {
                // For example, with 4 below, only the target animated at 8, fade 0.25 and weight
                // 0.5, the fade gives 5 and the layer 4.5.
                current.Vector = glm::mix(current.Vector, glm::mix(s.Vector, d.Vector, fade), weight);
            }
            b.Written |= static_cast<std::uint8_t>(1 << p);
        }
    }
}

void AnimatorPose::Apply() {
    for (int index : _frameBones) {
        Binding& b = _bindings[static_cast<std::size_t>(index)];
        // Makes the next frame's first Sample start from Rest again; without it, Current would
        // carry this frame's blend over.
        b.Read = false;
        Transform* bone = b.Bone.Get();
        if (!bone) continue;
        if (b.Written & 1) bone->SetLocalPosition(b.Current[0].Vector);
        if (b.Written & 2) bone->SetLocalRotation(b.Current[1].Rotation);
        if (b.Written & 4) bone->SetLocalScale(b.Current[2].Vector);
    }
    _frameBones.clear();
}

}  // namespace eng
