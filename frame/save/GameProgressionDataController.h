#pragma once

#include <memory>

#include "frame/save/OrvelleSaveData.h"

// The per-area progress section of the loaded game save.
class GameProgressionDataController {
public:
    explicit GameProgressionDataController(std::shared_ptr<OrvelleSaveData> saveData);

    // The live per-area progress record.
    std::shared_ptr<OrvelleSaveData> SaveData() const { return _saveData; }
    // The live entry of area `index`, appended (new progress) when the area has none.
    std::shared_ptr<GameAreaSaveDataByAreaIndex> GetThisGameArea_SaveData_ByIndex(int index);

private:
    std::shared_ptr<OrvelleSaveData> _saveData;
};
