#pragma once

#include "combat/areas/IceSpawnPointType.h"

// One ice patch of a wave.
class IceData {
public:
    IceSpawnPointType SpawnPointType = IceSpawnPointType::Random;

    template <typename F>
    static void DescribeFields(F& field) {
        field("SpawnPointType", &IceData::SpawnPointType);
    }
};
