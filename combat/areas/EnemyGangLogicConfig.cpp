/*
 * Filters the gang table down to the kinds and costs allowed at one area and wave; an empty result
 * means no row qualifies.
 */
#include "combat/areas/EnemyGangLogicConfig.h"

#include <algorithm>

std::vector<std::pair<EnemyType, int>> EnemyGangLogicConfig::GetPossibleEnemyTypesForThisGang(
    int areaIndex, int waveIndex) const {
    // Area 2, wave 3 gives 2 x 5 + 3 = 13, the number the rows' wave bounds are compared with.
    const int globalWave = areaIndex * WAVES_PER_AREA + waveIndex;
    std::vector<std::pair<EnemyType, int>> candidates;
    for (const std::shared_ptr<::EnemyGangData>& row : EnemyGangData) {
        if (row == nullptr || !row->CanBeInGang) continue;
        if (areaIndex < row->SpawnFrom_GameAreaIndex || areaIndex > row->SpawnUntil_GameAreaIndex) continue;
        // Both the area range and this wave range must hold, so a wave bound outside the row's
        // areas has no effect.
        if (globalWave < row->SpawnFrom_WaveIndex || globalWave > row->SpawnUntil_WaveIndex) continue;
        // A kind keeps its first eligible row, as a map keyed by kind would.
        const bool known = std::any_of(candidates.begin(), candidates.end(),
                                       [&](const auto& entry) { return entry.first == row->EnemyType; });
        if (!known) candidates.emplace_back(row->EnemyType, row->Cost);
    }
    return candidates;
}
