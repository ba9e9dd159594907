#pragma once

#include <vector>

#include "combat/areas/LevelIncomeResultData.h"
#include "combat/wheels/ScrollsRewardData.h"
#include "frame/save/UniversalItemInPocket.h"

// What one run of a level has earned so far, as the level's endings read it. The level controller fills it
// while the level is played.
class LevelRunResults {
public:
    // The win income of every finished wave, in finishing order; a loss appends its wave's lose income.
    std::vector<LevelIncomeResultData> CompletedWavesIncomes;
    // Coins won on wheels and by the coin-income ability.
    int RuntimeCoins = 0;
    // Wheel prizes that become the player's only on a win.
    std::vector<ScrollsRewardData> RuntimeScrollsDataClaimed;
    std::vector<UniversalItemInPocket> ItemsTuntimeGot;
    // The area's wheel count at the level start and the wheels claimed (or failed to start) since.
    int FortuneWheelsSpinnedOnStart = 0;
    int RuntimeWheelsSpinned = 0;
    // Zero-based; equal to the number of waves once the last one was finished.
    int CurrentWaveNumber = 0;
};
