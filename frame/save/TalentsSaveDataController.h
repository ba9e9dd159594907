#pragma once

#include <memory>

#include "frame/save/TalentsXP_SaveDatar.h"

// The talents section of the loaded game save.
class TalentsSaveDataController {
public:
    explicit TalentsSaveDataController(std::shared_ptr<TalentsXP_SaveDatar> talentsSaveData);

    // The live talents record.
    std::shared_ptr<TalentsXP_SaveDatar> GetPlayerTalentsXPSaveData() const { return _talentsSaveData; }
    // The live entry of talent level `levelIndex`, appended when the level has none.
    std::shared_ptr<TalentLevelPurchasedTalentsData> GetSaveDataForTalentLevel(int levelIndex);
    void UpdateTalentsXPData(int newLevel, int newPoints);

private:
    std::shared_ptr<TalentsXP_SaveDatar> _talentsSaveData;
};
