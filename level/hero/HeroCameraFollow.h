#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps the camera behind and above the hero, easing after it and looking a little ahead of it.
class HeroCameraFollow : public eng::Component {
public:
    eng::Ref<eng::Transform> Target;
    glm::vec3 Offset{0.0f, 11.0f, -7.5f};
    glm::vec3 LookOffset{0.0f, 0.0f, 7.0f};
    float SmoothTime = 0.2f;

    // Puts the camera at its place at once (a level start).
    void Snap();
    void LateUpdate() override;

private:
    glm::vec3 _velocity{0.0f};
};
