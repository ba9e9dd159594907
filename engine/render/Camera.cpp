/*
 * Keeps a registry of enabled cameras, which answers for the main camera, the depth-ordered list
 * and the camera being rendered, and converts points between world, viewport and screen. OnEnable
 * adds a camera to the registry, and OnDisable or OnDestroy takes it out. The conversions share
 * ViewMatrix and ProjectionMatrix; ScreenPointToRay builds on ScreenToWorldPoint, which undoes
 * WorldToScreenPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera*& Rendering() {
    static Camera* camera = nullptr;
    return camera;
}

float Aspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
}

}  // namespace

void Camera::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::OnDestroy() {
    OnDisable();
}

Camera* Camera::Current() {
    Camera* camera = Rendering();
    // A camera disabled or destroyed while it was set has left the registry and reads as null; its
    // pointer is only compared here, not followed.
    return camera && std::find(Registry().begin(), Registry().end(), camera) != Registry().end() ? camera
                                                                                                 : nullptr;
}

void Camera::SetCurrent(Camera* camera) {
    Rendering() = camera;
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->IsAlive() && !camera->IsDestroyRequested() && camera->CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Registry()) {
        if (camera->IsAlive() && !camera->IsDestroyRequested()) cameras.push_back(camera);
    }
    // Stable, so cameras of equal Depth keep the order in which they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return cameras;
}

glm::mat4 Camera::ViewMatrix() const {
    // The engine looks along +Z; GL's eye space looks along -Z, hence the flip.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * GetTransform().WorldToLocalMatrix();
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (Orthographic) {
        // With size 5 on a 1920 by 1080 screen, h is 5 and w about 8.89.
        const float h = OrthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, NearClipPlane, FarClipPlane);
    }
    return glm::perspective(glm::radians(FieldOfView), Aspect(), NearClipPlane, FarClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * eye;
    if (clip.w != 0.0f) clip /= clip.w;
    // Maps -1..1 to pixels, y counting up from the bottom: clip x = 0 lands at half the width. Eye
    // space looks along -Z, so -eye.z is positive in front of the camera.
    return {(clip.x * 0.5f + 0.5f) * Screen::Width(), (clip.y * 0.5f + 0.5f) * Screen::Height(), -eye.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * eye;
    if (clip.w != 0.0f) clip /= clip.w;
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, -eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float x = screen.x / Screen::Width() * 2.0f - 1.0f;
    const float y = screen.y / Screen::Height() * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Points at the near and far planes, then the one at the asked distance along the ray.
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const glm::vec3 origin = GetTransform().GetPosition();
    const glm::vec3 forward = GetTransform().Forward();
    const glm::vec3 direction = glm::vec3(farPoint - nearPoint);
    const float along = glm::dot(direction, forward);
    if (Orthographic || along == 0.0f) {
        // Orthographic rays run parallel to forward, so only the depth still missing is added.
        return glm::vec3(nearPoint) + forward * (screen.z - glm::dot(glm::vec3(nearPoint) - origin, forward));
    }
    // Depth is measured along forward, not along the slanted ray; dividing by along gives the t at
    // which the ray reaches depth screen.z.
    const float t = (screen.z - glm::dot(glm::vec3(nearPoint) - origin, forward)) / along;
    return glm::vec3(nearPoint) + direction * t;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const glm::vec3 a = ScreenToWorldPoint({screen.x, screen.y, NearClipPlane});
    // Two depths one unit apart at the same pixel give the direction for either projection.
    const glm::vec3 b = ScreenToWorldPoint({screen.x, screen.y, NearClipPlane + 1.0f});
    return Ray{a, glm::normalize(b - a)};
}

}  // namespace eng
