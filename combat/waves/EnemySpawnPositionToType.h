#pragma once

#include "combat/areas/EnemySpawnPosition.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One unit spawn point of the field: where its units appear and the wall point they run to.
class EnemySpawnPositionToType {
public:
    ::EnemySpawnPosition EnemySpawnPosition = ::EnemySpawnPosition::Position_1;
    eng::Ref<eng::Transform> SpawnPosint;
    eng::Ref<eng::Transform> TargetPointOnWall;
};
