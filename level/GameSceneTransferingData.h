#pragma once

#include <memory>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/GameAreaConfig.h"

class GameAreaSaveData;

// What the lobby hands to the game scene; one instance for the whole run, never cleared.
class GameSceneTransferingData {
public:
    int AreaIndex = 0;
    int AreaLevelIndex = 0;
    std::shared_ptr<GameAreaConfig> ThisAreaConfig;
    // The area's record inside the loaded save (the same object, not a copy).
    std::shared_ptr<GameAreaSaveData> ThisAreaSaveData;
    std::shared_ptr<AreaLevelConfig> CurrentLevelConfig;
};
