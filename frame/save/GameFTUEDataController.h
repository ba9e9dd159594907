#pragma once

#include <memory>

#include "frame/save/FTUEProgressionSaveData.h"

// The tutorial-flags section of the loaded game save.
class GameFTUEDataController {
public:
    explicit GameFTUEDataController(std::shared_ptr<FTUEProgressionSaveData> saveData)
        : _saveData(std::move(saveData)) {}

    // The live tutorial-flags record.
    std::shared_ptr<FTUEProgressionSaveData> FtueProgressionSaveData() const { return _saveData; }

private:
    std::shared_ptr<FTUEProgressionSaveData> _saveData;
};
