#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// A local pose (position, rotation, scale) that can be placed under a parent.
struct LocalTransformData {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};

    LocalTransformData() = default;
    LocalTransformData(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale)
        : Position(position), Rotation(rotation), Scale(scale) {}
    LocalTransformData(const glm::vec3& position, const glm::vec3& scale)
        : Position(position), Scale(scale) {}
    // The unit scale: a pose given only a position keeps the parent's size.
    explicit LocalTransformData(const glm::vec3& position) : Position(position) {}

    static LocalTransformData Default() { return {}; }

    glm::vec3 ToWorldPosition(const eng::Transform& parent) const;
    LocalTransformData ToWorldData(const eng::Transform& parent) const;
};
