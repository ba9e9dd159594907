#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Camera;
class Transform;
}  // namespace eng

// The main camera's pose as cached for readers this frame, and a view test.
class IMainCameraProvider {
public:
    virtual ~IMainCameraProvider() = default;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 Forward() const = 0;
    virtual glm::quat Rotation() const = 0;
    virtual glm::vec3 EulerAngles() const = 0;
    virtual eng::Transform* MainTransform() const = 0;
    virtual eng::Camera* MainCamera() const = 0;
    virtual bool PointInCameraView(const glm::vec3& worldPoint) const = 0;
};
