#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Shakes its object on request and puts it back exactly where it was.
class CameraShake : public eng::Component {
public:
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.2f;
    float dampingSpeed = 1.0f;

    void ShakeCamera() { currentShakeDuration = shakeDuration; }
    bool IsShaking() const { return currentShakeDuration > 0.0f; }

    void Awake() override;
    void Update() override;

private:
    glm::vec3 initialPosition{0.0f};
    float currentShakeDuration = 0.0f;
};
