#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "combat/areas/EnemyGangData.h"

// The gang table.
class EnemyGangLogicConfig {
public:
    // Wave positions per area in the global wave number; the level index plays no part.
    static constexpr int WAVES_PER_AREA = 5;

    std::vector<std::shared_ptr<::EnemyGangData>> EnemyGangData;

    // The eligible kinds with their costs, in table order (one entry per kind).
    std::vector<std::pair<EnemyType, int>> GetPossibleEnemyTypesForThisGang(int areaIndex,
                                                                            int waveIndex) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("EnemyGangData", &EnemyGangLogicConfig::EnemyGangData);
    }
};
