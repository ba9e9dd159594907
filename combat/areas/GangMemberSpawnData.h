#pragma once

#include "combat/areas/EnemySpawnPosition.h"
#include "combat/enemies/EnemyType.h"

// One member of a formed gang.
class GangMemberSpawnData {
public:
    EnemyType Type = EnemyType::None;
    EnemySpawnPosition SpawnType = EnemySpawnPosition::Random;
};
