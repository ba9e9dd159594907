#pragma once

#include "combat/areas/IceSpawnPointType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One ice spawn point of the field.
class IceSpawnPositionToType {
public:
    IceSpawnPointType EnemySpawnPosition = IceSpawnPointType::Position_1;
    eng::Ref<eng::Transform> SpawnPosint;
};
