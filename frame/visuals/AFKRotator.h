#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// An idle turn about the local axes, restarted from the starting orientation each cycle.
class AFKRotator : public eng::Component {
public:
    glm::vec3 _rotateVector{0, 360, 0};
    float roataionDurationFullCycle = 0.5f;

    void Start() override;
};
