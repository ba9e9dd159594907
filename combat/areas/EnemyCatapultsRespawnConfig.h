#pragma once

#include "combat/areas/EnemySpawnPosition.h"

// One catapult of a wave; no two catapults of a wave share a RespawnTime.
class EnemyCatapultsRespawnConfig {
public:
    float RespawnTime = 0.0f;  // seconds of the wave's play time at which it is placed
    EnemySpawnPosition RespawnPosition = EnemySpawnPosition::Random;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RespawnTime", &EnemyCatapultsRespawnConfig::RespawnTime);
        field("RespawnPosition", &EnemyCatapultsRespawnConfig::RespawnPosition);
    }
};
