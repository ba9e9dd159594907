/*
 * Keeps one hole in a surface's navigation mesh in step with the component's shape, position and
 * heading. Carve adds the hole and records the values it used, BeforeStep compares the present
 * ones with that record and replaces the hole when they differ enough, and Uncarve takes it out.
 * BeforeStep needs an attached surface that has mesh data.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

float NavMeshObstacle::Yaw() const {
    const glm::vec3 forward = GetTransform().Forward();
    return std::atan2(forward.x, forward.z);
}

void NavMeshObstacle::Carve(NavMeshSurface& surface) {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.GetLossyScale();
    const glm::vec3 center = transform.TransformPoint(Center);
    NavMeshData& data = *surface.Data();
    // The carve is grown by the agents' radius, so that an agent walking its edge keeps clear of it (the
    // baked mesh keeps the same distance from walls).
    const float clearance = data.Settings().AgentRadius;
    if (Shape == ObstacleShape::Box) {
        // Absolute values keep a mirrored scale from giving a negative size. Size 1 at scale 2
        // with an agent radius of 0.5 gives half sizes of 1.5 across and 1 in height.
        const glm::vec3 half = glm::abs(Size * scale) * 0.5f + glm::vec3(clearance, 0.0f, clearance);
        _id = data.AddBoxObstacle(center, half, Yaw());
    } else {
        const float height = Height * std::fabs(scale.y);
        const float radius = Radius * std::max(std::fabs(scale.x), std::fabs(scale.z)) + clearance;
        _id = data.AddCylinderObstacle(center - glm::vec3(0.0f, height * 0.5f, 0.0f), radius, height);
    }
    // BeforeStep carves again on the same surface, which must not attach the obstacle twice.
    if (_surface != &surface) surface.Attach(this);
    _surface = &surface;
    _carvedPosition = transform.GetPosition();
    _carvedYaw = Yaw();
    _carvedShape = Shape;
    _carvedCenter = Center;
    _carvedSize = Size;
    _carvedRadius = Radius;
    _carvedHeight = Height;
}

// OnDisable, OnDestroy and the destructor can each come here; clearing _surface makes the repeats
// do nothing.
void NavMeshObstacle::Uncarve() {
    if (!_surface) return;
    if (_surface->Data()) _surface->Data()->RemoveObstacle(_id);
    _surface->Detach(this);
    _surface = nullptr;
    _id = 0;
}

void NavMeshObstacle::BeforeStep() {
    // Measured from the last carve, not the last step, so slow drift adds up: at 0.03 m a step,
    // the fourth step passes the default threshold.
    const float moved = glm::distance(GetTransform().GetPosition(), _carvedPosition);
    float turned = std::fabs(glm::degrees(Yaw() - _carvedYaw));
    // Headings wrap: from 179 to -179 degrees the difference is 358, but the turn is 2.
    turned = std::min(turned, 360.0f - turned);
    const bool reshaped = Shape != _carvedShape || Center != _carvedCenter || Size != _carvedSize ||
                          Radius != _carvedRadius || Height != _carvedHeight;
    if (moved <= CarvingMoveThreshold && turned <= CarvingMoveThreshold && !reshaped) return;
    // Carve overwrites _id, so the old hole has to be removed first.
    _surface->Data()->RemoveObstacle(_id);
    Carve(*_surface);
}

NavMeshObstacle::~NavMeshObstacle() {
    Uncarve();
}

void NavMeshObstacle::OnEnable() {
    NavMeshSurface* surface = NavigationSystem::ActiveSurface();
    if (!surface) {
        Log::Warning("NavMeshObstacle '" + GetName() + "': there is no navigation mesh to carve");
        return;
    }
    Carve(*surface);
}

void NavMeshObstacle::OnDisable() {
    Uncarve();
}

void NavMeshObstacle::OnDestroy() {
    Uncarve();
}

}  // namespace eng
