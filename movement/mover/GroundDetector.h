#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// A short ray from the object's position that tells whether ground is beneath.
class GroundDetector : public eng::Component {
public:
    float _rayLenght = 0.5f;
    std::uint32_t _groundLayer = ~0u;
    glm::vec3 _worldRayDirection{0.0f, -1.0f, 0.0f};

    void UpdateGroundCheck();
    bool GroundDetected() const { return _groundDetected; }

private:
    bool _groundDetected = false;
};
