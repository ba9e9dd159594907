#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// The pieces every unit model is made of: bones that clips move, meshes hung on them, and the bone
// paths that the hero's and the enemies' clips share.
namespace ModelParts {

inline const std::string BODY = "Body";
inline const std::string HEAD = "Body/Head";
inline const std::string ARM_L = "Body/ArmL";
inline const std::string ARM_R = "Body/ArmR";
inline const std::string LEG_L = "LegL";
inline const std::string LEG_R = "LegR";
inline constexpr eng::TransformProperty ROT = eng::TransformProperty::LocalRotation;
inline constexpr eng::TransformProperty POS = eng::TransformProperty::LocalPosition;

/// The lit material of `colour` that every part of that colour shares (parts that change their look, as a
/// hit flash does, get their own copy through MeshRenderer::GetMaterial).
inline std::shared_ptr<eng::Material> SharedColour(const glm::vec4& colour) {
    static std::map<std::array<float, 4>, std::shared_ptr<eng::Material>> materials;
    std::shared_ptr<eng::Material>& material = materials[{colour.r, colour.g, colour.b, colour.a}];
    if (!material) {
        material = std::make_shared<eng::Material>("Lit");
        material->SetColor(colour);
    }
    return material;
}

/// A mesh of a primitive under `parent`, placed and scaled locally.
inline eng::GameObject* Part(const std::string& name, eng::Transform* parent, eng::PrimitiveType shape,
                             const glm::vec4& colour, const glm::vec3& position, const glm::vec3& scale) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, shape, colour)->SetSharedMaterial(SharedColour(colour));
    return object;
}

/// An empty joint under `parent`; clips address it by its path.
inline eng::Transform* Bone(const std::string& name, eng::Transform* parent, const glm::vec3& position) {
    eng::GameObject* bone = eng::GameObject::Create(name, parent);
    bone->GetTransform().SetLocalPosition(position);
    return &bone->GetTransform();
}

/// A clip of a model's animator, named "<prefix>_<name>".
inline std::shared_ptr<eng::AnimationClip> Clip(const std::string& prefix, const std::string& name,
                                                float length, bool loop) {
    return std::make_shared<eng::AnimationClip>(prefix + "_" + name, length, loop);
}

/// Keys every bone at rest at `time`: a clip keyed so at both ends poses the whole model.
inline void Rest(eng::AnimationClip& clip, float time) {
    for (const std::string* bone : {&HEAD, &ARM_L, &ARM_R, &LEG_L, &LEG_R})
        clip.Key(*bone, ROT, time, {0, 0, 0}, eng::KeyInterpolation::Smooth);
    clip.Key(BODY, ROT, time, {0, 0, 0}, eng::KeyInterpolation::Smooth);
    clip.Key(BODY, POS, time, {0, 0, 0}, eng::KeyInterpolation::Smooth);
}

}  // namespace ModelParts
