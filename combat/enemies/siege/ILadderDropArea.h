#pragma once

#include <glm/vec3.hpp>

// Where a ladder carrier sets its ladder against the wall; carried by the "DynamicLadderDropArea" trigger.
class ILadderDropArea {
public:
    virtual ~ILadderDropArea() = default;
    virtual void CreateLadderOnPosition(const glm::vec3& enemyPosition) = 0;
};
