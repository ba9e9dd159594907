/*
 * Finds or creates purchase entries and sets experience in the shared talents record; changes stay
 * in memory until the game is saved.
 */
#include "frame/save/TalentsSaveDataController.h"

TalentsSaveDataController::TalentsSaveDataController(std::shared_ptr<TalentsXP_SaveDatar> talentsSaveData)
    : _talentsSaveData(std::move(talentsSaveData)) {}

std::shared_ptr<TalentLevelPurchasedTalentsData> TalentsSaveDataController::GetSaveDataForTalentLevel(
    int levelIndex) {
    // Null entries are skipped, and the first match wins if a level occurs twice.
    for (const auto& entry : _talentsSaveData->TalentsSaveDataCollection) {
        if (entry && entry->TalentLevelIndex == levelIndex) {
            return entry;
        }
    }
    auto entry = std::make_shared<TalentLevelPurchasedTalentsData>();
    entry->TalentLevelIndex = levelIndex;
    // List and caller share the entry, so later edits need no write-back.
    _talentsSaveData->TalentsSaveDataCollection.Add(entry);
    return entry;
}

void TalentsSaveDataController::UpdateTalentsXPData(int newLevel, int newPoints) {
    _talentsSaveData->TalentsXP_Level = newLevel;
    _talentsSaveData->TalentsXP_Points = newPoints;
}
