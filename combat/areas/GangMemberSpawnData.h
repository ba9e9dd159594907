/*
 * Couples an enemy kind with its spawn position; the member order matters to code that
 * brace-initialises it as kind, then position.
 */
#pragma once

#include "combat/areas/EnemySpawnPosition.h"
#include "combat/enemies/EnemyType.h"

// One member of a formed gang.
class GangMemberSpawnData {
public:
    EnemyType Type = EnemyType::None;
    EnemySpawnPosition SpawnType = EnemySpawnPosition::Random;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Type", &GangMemberSpawnData::Type);
        field("SpawnType", &GangMemberSpawnData::SpawnType);
    }
};
