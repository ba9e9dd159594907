#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

class NavMeshSurface;

/// Carves its shape, grown by the baked agent radius, out of the active surface's navigation mesh while
/// it is enabled: agents path around it from the next crowd step. Moving or turning it further than
/// CarvingMoveThreshold, or changing its shape, carves again at the next crowd step.
class NavMeshObstacle : public Component {
public:
    /// The carved shape.
    enum class ObstacleShape { Box, Capsule };

    /// Box (default) or upright capsule.
    ObstacleShape Shape = ObstacleShape::Box;
    /// Centre in local space.
    glm::vec3 Center{0.0f};
    /// Box size in local space.
    glm::vec3 Size{1.0f};
    /// Capsule radius.
    float Radius = 0.5f;
    /// Capsule height.
    float Height = 2.0f;
    /// How far (metres, or the same number of degrees of turn) it moves before it carves again.
    float CarvingMoveThreshold = 0.1f;

    /// True while it cuts the mesh.
    bool IsCarving() const { return _id != 0; }

    ~NavMeshObstacle() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshSurface;
    void Carve(NavMeshSurface& surface);
    void Uncarve();
    void BeforeStep();
    float Yaw() const;

    NavMeshSurface* _surface = nullptr;
    std::uint32_t _id = 0;
    glm::vec3 _carvedPosition{0.0f};
    float _carvedYaw = 0.0f;
    ObstacleShape _carvedShape = ObstacleShape::Box;
    glm::vec3 _carvedCenter{0.0f};
    glm::vec3 _carvedSize{1.0f};
    float _carvedRadius = 0.5f;
    float _carvedHeight = 2.0f;
};

}  // namespace eng
