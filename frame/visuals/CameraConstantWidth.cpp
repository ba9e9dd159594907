/*
 * Records the camera's start values once, then each frame derives the field of view or
 * orthographic size for the current screen aspect. Working from the start values keeps one frame's
 * result from feeding into the next. widthOrHeight blends from a constant width at 0 to a constant
 * height at 1.
 */
#include "frame/visuals/CameraConstantWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace {

constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
constexpr float RAD2DEG = 180.0f / 3.14159265358979f;

}  // namespace

void CameraConstantWidth::Awake() {
    cam = GetComponent<eng::Camera>();
}

void CameraConstantWidth::Start() {
    if (!cam) return;
    initialSize = cam->OrthographicSize;
    targetAspect = defaultResolution.x / defaultResolution.y;
    initialFov = cam->FieldOfView;
    // A vertical 60 degrees at aspect 0.5625 is about 36 degrees across.
    horizontalFov = 2.0f * std::atan(std::tan(initialFov * DEG2RAD / 2.0f) * targetAspect) * RAD2DEG;
}

float CameraConstantWidth::FieldOfViewFor(float aspect) const {
    const float w = std::clamp(widthOrHeight, 0.0f, 1.0f);
    const float f = 2.0f * std::atan(std::tan(horizontalFov * DEG2RAD / 2.0f) / aspect) * RAD2DEG;
    return f + (initialFov - f) * w;
}

float CameraConstantWidth::OrthographicSizeFor(float aspect) const {
    const float w = std::clamp(widthOrHeight, 0.0f, 1.0f);
    // At aspect 0.45, a size of 5 becomes 5 * 0.5625 / 0.45 = 6.25, which keeps the visible width.
    const float s = initialSize * targetAspect / aspect;
    return s + (initialSize - s) * w;
}

void CameraConstantWidth::Update() {
    if (!cam || eng::Screen::Height() <= 0) return;
    const float aspect = static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height());
    if (cam->Orthographic) {
        cam->OrthographicSize = OrthographicSizeFor(aspect);
    } else {
        cam->FieldOfView = FieldOfViewFor(aspect);
    }
}
