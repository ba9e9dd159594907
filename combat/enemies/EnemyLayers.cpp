/*
 * Switches off collisions between enemy bodies, between sensors, and between the two groups.
 */
#include "combat/enemies/EnemyLayers.h"

#include "engine/physics/Physics.h"

void EnemyLayers::ApplyCollisionMatrix() {
    eng::Physics::IgnoreLayerCollision(BODIES, BODIES);
    eng::Physics::IgnoreLayerCollision(SENSORS, SENSORS);
    eng::Physics::IgnoreLayerCollision(SENSORS, BODIES);
}
