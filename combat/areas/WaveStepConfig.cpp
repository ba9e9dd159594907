/*
 * Forms a gang by drawing kinds from the gang table until their summed cost reaches the budget, or
 * falls back to a single unit when no kind is eligible.
 */
#include "combat/areas/WaveStepConfig.h"

#include "combat/areas/EnemyGangLogicConfig.h"
#include "engine/core/Random.h"
#include "frame/logging/CustomLogger.h"

// The GangWeight parameter hides the field of the same name, so the caller's budget is the one
// used.
std::vector<GangMemberSpawnData> WaveStepConfig::FormGang(
    EnemySpawnPosition spawnPos, int GangWeight, int gameAreaIndex, int gameWaveIndex,
    const EnemyGangLogicConfig& _enemyGangConfigContainer) const {
    const auto candidates =
        _enemyGangConfigContainer.GetPossibleEnemyTypesForThisGang(gameAreaIndex, gameWaveIndex);
    if (candidates.empty()) {
        CustomLogger::LogError("Gang forming failed. [0]");
        return FallBackGang();
    }
    std::vector<GangMemberSpawnData> members;
    int costSum = 0;
    while (true) {
        // Costs do not weight the draw: every candidate is equally likely.
        const auto& drawn =
            candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
        members.push_back(GangMemberSpawnData{drawn.first, spawnPos});
        // Ends the loop even when costs of zero never fill the budget.
        if (static_cast<int>(members.size()) == MAX_GANG_MEMBERS) break;
        costSum += drawn.second;
        // Tested after adding, so the budget can be overshot: budget 10 with costs of 4 gives 4,
        // 8, 12, three members.
        if (costSum >= GangWeight) break;
    }
    return members;
}

std::vector<GangMemberSpawnData> WaveStepConfig::FallBackGang() const {
    return {GangMemberSpawnData{FallBackType, EnemySpawnPosition::Position_4}};
}
