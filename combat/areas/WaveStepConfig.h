#pragma once

#include <vector>

#include "combat/areas/EnemySpawnPosition.h"
#include "combat/areas/EnemyStepSpawnType.h"
#include "combat/areas/GangMemberSpawnData.h"
#include "combat/enemies/EnemyType.h"

class EnemyGangLogicConfig;

// One spawn step of a wave.
class WaveStepConfig {
public:
    // A gang never grows past this many members, whatever its budget.
    static constexpr int MAX_GANG_MEMBERS = 100;

    float TimeToNextStep = 0.0f;  // seconds after the step's last spawn before the next step
    EnemySpawnPosition RespawnPosition = EnemySpawnPosition::Random;
    ::EnemyStepSpawnType EnemyStepSpawnType = ::EnemyStepSpawnType::Classic;
    int GangWeight = 0;  // cost budget of a gang
    EnemyType EnemyToSpawn = EnemyType::None;
    int AmountToSpawn = 0;
    EnemyType FallBackType = EnemyType::SwordsMan;  // the one unit of a gang without candidates

    // A random gang (never empty) drawn from the table's candidates on the engine's shared generator.
    std::vector<GangMemberSpawnData> FormGang(EnemySpawnPosition spawnPos, int GangWeight, int gameAreaIndex,
                                              int gameWaveIndex,
                                              const EnemyGangLogicConfig& _enemyGangConfigContainer) const;

    // One FallBackType member at Position_4.
    std::vector<GangMemberSpawnData> FallBackGang() const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("TimeToNextStep", &WaveStepConfig::TimeToNextStep);
        field("RespawnPosition", &WaveStepConfig::RespawnPosition);
        field("EnemyStepSpawnType", &WaveStepConfig::EnemyStepSpawnType);
        field("GangWeight", &WaveStepConfig::GangWeight);
        field("EnemyToSpawn", &WaveStepConfig::EnemyToSpawn);
        field("AmountToSpawn", &WaveStepConfig::AmountToSpawn);
        field("FallBackType", &WaveStepConfig::FallBackType);
    }
};
