#pragma once

#include <memory>

#include "frame/save/PlayerHeroSaveData.h"

// The hero section of the loaded game save.
class PlayerHeroSaveDataController {
public:
    explicit PlayerHeroSaveDataController(std::shared_ptr<PlayerHeroSaveData> saveData)
        : _saveData(std::move(saveData)) {}

    // The live hero record.
    std::shared_ptr<PlayerHeroSaveData> SaveData() const { return _saveData; }

private:
    std::shared_ptr<PlayerHeroSaveData> _saveData;
};
