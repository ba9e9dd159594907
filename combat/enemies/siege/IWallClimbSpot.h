#pragma once

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// A place an enemy climbs the wall at: a fixed climbing spot, or a ladder placed against the wall. The
// component carrying it is the parent of the spot's "Wall_Enter" (or "DynamicLadder_Enter") trigger.
class IWallClimbSpot {
public:
    virtual ~IWallClimbSpot() = default;
    virtual eng::Transform* WallClimbPoint_Start() const = 0;
    virtual eng::Transform* WallClimbPoint_Exit() const = 0;
    virtual eng::Transform* TeleportOnWallPoint() const = 0;
    // Local Euler angles (degrees) of the climber's model during and after the climb.
    virtual glm::vec3 RotationDuringClimbing() const = 0;
    virtual glm::vec3 RotationAfterClimbing() const = 0;
};
