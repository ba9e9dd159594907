#pragma once

// The physics layers of enemy units: their bodies, and their sensors (melee reach, weapon hit box), which
// only look for the hero. Sensors and bodies of enemies never meet one another, so a crowd at the wall
// costs no trigger pairs among its own units.
class EnemyLayers {
public:
    EnemyLayers() = delete;

    static constexpr int BODIES = 10;
    static constexpr int SENSORS = 11;

    // Sets the layer pairs in the running application's physics (idempotent).
    static void ApplyCollisionMatrix();
};
