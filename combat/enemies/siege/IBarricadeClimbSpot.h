#pragma once

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// The barricade as its climbers see it: up to the top, down the far side. The component carrying it is
// the grandparent of the "Barricade_Enter" trigger.
class IBarricadeClimbSpot {
public:
    virtual ~IBarricadeClimbSpot() = default;
    virtual eng::Transform* ClimbPoint_Start() const = 0;
    virtual eng::Transform* ClimbPoint_MiddleTop() const = 0;
    virtual eng::Transform* ClimbPoint_Finish() const = 0;
    // Local Euler angles (degrees) of the climber's model going up, going down and after.
    virtual glm::vec3 RotationDuringClimbingUp() const = 0;
    virtual glm::vec3 RotationDuringClimbingDown() const = 0;
    virtual glm::vec3 RotationAfterClimbing() const = 0;
};
