#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Keeps the framing of a reference portrait resolution on screens of any aspect ratio.
class CameraConstantWidth : public eng::Component {
public:
    glm::vec2 defaultResolution{1080.0f, 1920.0f};
    float widthOrHeight = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The vertical field of view for an aspect, from the start values (degrees).
    float FieldOfViewFor(float aspect) const;
    // The orthographic size for an aspect, from the start values.
    float OrthographicSizeFor(float aspect) const;
    float HorizontalFov() const { return horizontalFov; }

private:
    eng::Ref<eng::Camera> cam;
    float initialSize = 5.0f;
    float targetAspect = 0.5625f;
    float initialFov = 60.0f;
    float horizontalFov = 0.0f;
};
