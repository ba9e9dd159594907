#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/experience/GameXP_LevelConfig.h"

// The in-run levels in order, with a lookup cache by level index.
class GameXP_ConfigsContainer {
public:
    std::vector<std::shared_ptr<GameXP_LevelConfig>> _availableXPLevelConfigs;

    // The level `levelNumber`, or null (logged); builds the cache when it is empty.
    std::shared_ptr<GameXP_LevelConfig> GetXPLevelConfigByLevelNumber(int levelNumber);
    // Whether the list holds `levelNumber`, without logging: asking for the rank after the last one is
    // how callers find they reached the end, not an error. Builds the cache when it is empty.
    bool HasLevelConfig(int levelNumber);
    // Rebuilds the cache: the list's entries under the keys 0, 1, 2...
    void BuildLevelsCache();

private:
    std::map<int, std::shared_ptr<GameXP_LevelConfig>> _levelNumber_to_xpLevelConfig;  // never stored

public:
    template <typename F>
    static void DescribeFields(F& field) {
        field("_availableXPLevelConfigs", &GameXP_ConfigsContainer::_availableXPLevelConfigs);
    }
};
