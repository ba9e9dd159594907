#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/siege/IWallClimbSpot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A fixed climbing spot of the wall: where a climber starts, where it leaves the wall face and where it
// lands on the walkway. Found by climbers through a "Wall_Enter" trigger on a child of this object.
class WallLadderHandler : public eng::Component, public IWallClimbSpot {
public:
    eng::Ref<eng::Transform> _wallClimbPoint_Start;
    eng::Ref<eng::Transform> _wallClimbPoint_Finish;
    eng::Ref<eng::Transform> _teleportOnWallPoint;
    glm::vec3 ROTATION_DURING_CLIMBING{20.0f, 0.0f, 0.0f};
    glm::vec3 ROTATION_AFTER_CLIMBING{0.0f, 0.0f, 0.0f};

    eng::Transform* WallClimbPoint_Start() const override { return _wallClimbPoint_Start.Get(); }
    eng::Transform* WallClimbPoint_Exit() const override { return _wallClimbPoint_Finish.Get(); }
    eng::Transform* TeleportOnWallPoint() const override { return _teleportOnWallPoint.Get(); }
    glm::vec3 RotationDuringClimbing() const override { return ROTATION_DURING_CLIMBING; }
    glm::vec3 RotationAfterClimbing() const override { return ROTATION_AFTER_CLIMBING; }

    // Seconds a wall or ladder climb takes for a unit's climb time: a time of 0 or less would end the
    // climb before it was seen, so it takes a second.
    static float EffectiveClimbTime(float climbTime) { return climbTime <= 0.0f ? 1.0f : climbTime; }
};
