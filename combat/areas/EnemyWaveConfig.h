/*
 * Groups what one wave needs: its win and lose incomes, its spawn steps, its catapults and ice,
 * and whether a fortune wheel follows. It holds data only, and DescribeFields exposes each member
 * by name to a visitor.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/areas/EnemyCatapultsRespawnConfig.h"
#include "combat/areas/IceData.h"
#include "combat/areas/LevelIncomeResultData.h"
#include "combat/areas/WaveConfig.h"

// One wave of a level.
class EnemyWaveConfig {
public:
    bool LaunchFortuneWheel = false;  // finishing the wave queues a fortune wheel
    // A default-built wave has zero incomes and an empty step list here, not null pointers.
    std::shared_ptr<LevelIncomeResultData> WaveWinIncome = std::make_shared<LevelIncomeResultData>();
    std::shared_ptr<LevelIncomeResultData> WaveLoseIncome = std::make_shared<LevelIncomeResultData>();
    std::shared_ptr<::WaveConfig> WaveConfig = std::make_shared<::WaveConfig>();
    // Each entry carries its own time and position, separate from the spawn steps.
    std::vector<std::shared_ptr<EnemyCatapultsRespawnConfig>> CatapultsSpawnConfig;
    std::vector<std::shared_ptr<::IceData>> IceData;  // empty: the wave has no ice

    template <typename F>
    static void DescribeFields(F& field) {
        field("LaunchFortuneWheel", &EnemyWaveConfig::LaunchFortuneWheel);
        field("WaveWinIncome", &EnemyWaveConfig::WaveWinIncome);
        field("WaveLoseIncome", &EnemyWaveConfig::WaveLoseIncome);
        field("WaveConfig", &EnemyWaveConfig::WaveConfig);
        field("CatapultsSpawnConfig", &EnemyWaveConfig::CatapultsSpawnConfig);
        field("IceData", &EnemyWaveConfig::IceData);
    }
};
