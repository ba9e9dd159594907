/*
 * Casts one ray per UpdateGroundCheck call and stores the result, so GroundDetected reports the
 * latest check, ignoring trigger colliders.
 */
#include "movement/mover/GroundDetector.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void GroundDetector::UpdateGroundCheck() {
    eng::RaycastHit hit;
    _groundDetected = eng::Physics::Raycast(GetTransform().GetPosition(), _worldRayDirection, hit, _rayLenght,
                                            _groundLayer, eng::QueryTriggerInteraction::Ignore);
}
