/*
 * Finds an area's entry in the save by its number and creates it on first request, so callers
 * never get null.
 */
#include "frame/save/GameProgressionDataController.h"

GameProgressionDataController::GameProgressionDataController(std::shared_ptr<OrvelleSaveData> saveData)
    : _saveData(std::move(saveData)) {}

std::shared_ptr<GameAreaSaveDataByAreaIndex> GameProgressionDataController::GetThisGameArea_SaveData_ByIndex(
    int index) {
    // A linear search by AreaIndex: null entries are skipped and the first match wins.
    for (const auto& entry : _saveData->GameAreaSaveData) {
        if (entry && entry->AreaIndex == index) {
            return entry;
        }
    }
    // Asking for an unknown area changes the list in memory, but nothing is written to storage
    // here.
    auto entry = std::make_shared<GameAreaSaveDataByAreaIndex>();
    entry->AreaIndex = index;
    _saveData->GameAreaSaveData.Add(entry);
    return entry;
}
