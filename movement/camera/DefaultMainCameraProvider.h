#pragma once

#include "engine/core/Component.h"
#include "movement/camera/IMainCameraProvider.h"

// On the engine camera: caches its pose once a frame for readers.
class DefaultMainCameraProvider : public eng::Component, public IMainCameraProvider {
public:
    static constexpr float MIN_VIEWPORT = 0.0f;
    static constexpr float MAX_VIEWPORT = 1.0f;

    void Initialize();
    void LateUpdate() override;

    glm::vec3 Position() const override { return _cachedPosition; }
    glm::vec3 Forward() const override { return _cachedForward; }
    glm::quat Rotation() const override { return _cachedRotation; }
    glm::vec3 EulerAngles() const override { return _cachedEulerAngles; }
    eng::Transform* MainTransform() const override { return _cachedTransform; }
    eng::Camera* MainCamera() const override { return _mainCamera; }
    // Inside the view's unit square (edges included) and in front of the camera.
    bool PointInCameraView(const glm::vec3& worldPoint) const override;
    // The same test on viewport coordinates (z: distance in front of the camera).
    static bool InView(const glm::vec3& viewport);

private:
    void Refresh();

    glm::vec3 _cachedPosition{0.0f};
    glm::vec3 _cachedForward{0.0f, 0.0f, 1.0f};
    glm::quat _cachedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _cachedEulerAngles{0.0f};
    eng::Transform* _cachedTransform = nullptr;
    eng::Camera* _mainCamera = nullptr;
};
