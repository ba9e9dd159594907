#pragma once

#include "combat/enemies/EnemyType.h"

// One row of the gang table: which kind may join a gang, at what cost, and where in the game.
// All bounds are inclusive; the wave bounds are global wave numbers (area index x 5 + wave index).
class EnemyGangData {
public:
    ::EnemyType EnemyType = ::EnemyType::None;
    bool CanBeInGang = false;
    int Cost = 0;  // taken from the gang's budget per member
    int SpawnFrom_GameAreaIndex = 0;
    int SpawnFrom_WaveIndex = 0;
    int SpawnUntil_GameAreaIndex = 0;
    int SpawnUntil_WaveIndex = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("EnemyType", &EnemyGangData::EnemyType);
        field("CanBeInGang", &EnemyGangData::CanBeInGang);
        field("Cost", &EnemyGangData::Cost);
        field("SpawnFrom_GameAreaIndex", &EnemyGangData::SpawnFrom_GameAreaIndex);
        field("SpawnFrom_WaveIndex", &EnemyGangData::SpawnFrom_WaveIndex);
        field("SpawnUntil_GameAreaIndex", &EnemyGangData::SpawnUntil_GameAreaIndex);
        field("SpawnUntil_WaveIndex", &EnemyGangData::SpawnUntil_WaveIndex);
    }
};
