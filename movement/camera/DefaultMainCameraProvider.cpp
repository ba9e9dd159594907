/*
 * Keeps a copy of the camera's pose, so reads between two late updates agree with each other.
 * Initialize takes the first copy, and LateUpdate does nothing before it.
 */
#include "movement/camera/DefaultMainCameraProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void DefaultMainCameraProvider::Initialize() {
    _cachedTransform = &GetTransform();
    // Looked up once: a camera component added later is found only by another Initialize.
    _mainCamera = GetGameObject().GetComponent<eng::Camera>();
    Refresh();
}

void DefaultMainCameraProvider::LateUpdate() {
    if (_cachedTransform != nullptr) Refresh();
}

void DefaultMainCameraProvider::Refresh() {
    _cachedPosition = _cachedTransform->GetPosition();
    _cachedForward = _cachedTransform->Forward();
    _cachedRotation = _cachedTransform->GetRotation();
    _cachedEulerAngles = _cachedTransform->GetEulerAngles();
}

// With no camera component, or before Initialize, no point counts as in view.
bool DefaultMainCameraProvider::PointInCameraView(const glm::vec3& worldPoint) const {
    if (_mainCamera == nullptr) return false;
    return InView(_mainCamera->WorldToViewportPoint(worldPoint));
}

bool DefaultMainCameraProvider::InView(const glm::vec3& viewport) {
    // A point behind the camera projects mirrored into the square: only points in front count.
    if (viewport.z <= 0.0f) return false;
    return viewport.x >= MIN_VIEWPORT && viewport.x <= MAX_VIEWPORT && viewport.y >= MIN_VIEWPORT &&
           viewport.y <= MAX_VIEWPORT;
}
