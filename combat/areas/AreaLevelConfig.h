#pragma once

#include <memory>
#include <vector>

#include "combat/areas/EnemyWaveConfig.h"

// One level of an area: its waves in order.
class AreaLevelConfig {
public:
    std::vector<std::shared_ptr<EnemyWaveConfig>> EnemiesWavesConfig;

    template <typename F>
    static void DescribeFields(F& field) {
        field("EnemiesWavesConfig", &AreaLevelConfig::EnemiesWavesConfig);
    }
};
