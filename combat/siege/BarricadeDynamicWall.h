#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/siege/IBarricadeClimbSpot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The climbable barricade: up its near face to the top, down its far face to the ground. Found by
// climbers through a "Barricade_Enter" trigger on a grandchild of this object.
class BarricadeDynamicWall : public eng::Component, public IBarricadeClimbSpot {
public:
    eng::Ref<eng::Transform> _barricadeClimbPoint_Start;
    eng::Ref<eng::Transform> _barricadeClimbPoint_MiddleTop;
    eng::Ref<eng::Transform> _barricadeClimbPoint_Finish;
    glm::vec3 ROTATION_DURING_CLIMBING_UP{20.0f, 0.0f, 0.0f};
    glm::vec3 ROTATION_DURING_CLIMBING_FDOWN{20.0f, 180.0f, 0.0f};
    glm::vec3 ROTATION_AFTER_CLIMBING{0.0f, 0.0f, 0.0f};

    eng::Transform* ClimbPoint_Start() const override { return _barricadeClimbPoint_Start.Get(); }
    eng::Transform* ClimbPoint_MiddleTop() const override { return _barricadeClimbPoint_MiddleTop.Get(); }
    eng::Transform* ClimbPoint_Finish() const override { return _barricadeClimbPoint_Finish.Get(); }
    glm::vec3 RotationDuringClimbingUp() const override { return ROTATION_DURING_CLIMBING_UP; }
    glm::vec3 RotationDuringClimbingDown() const override { return ROTATION_DURING_CLIMBING_FDOWN; }
    glm::vec3 RotationAfterClimbing() const override { return ROTATION_AFTER_CLIMBING; }

    // Seconds each half of a barricade climb takes: as given, so 0 passes each half at once.
    static float EffectiveClimbTime(float climbTime) { return climbTime; }
};
