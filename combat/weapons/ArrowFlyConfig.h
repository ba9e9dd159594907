#pragma once

#include <vector>

#include "engine/core/Ref.h"

class BasicEnemy;

// One planned hit of an arrow.
struct EnemyHitData {
    eng::Ref<BasicEnemy> EnemyToHit;
    int DamagePoints = 0;
};

// The planned hits of one arrow, in flight order.
struct ArrowFlyConfig {
    std::vector<EnemyHitData> EnemiesToHit;
};
