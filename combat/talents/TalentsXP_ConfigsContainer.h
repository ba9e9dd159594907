#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/talents/TalentsXP_LevelConfig.h"

// The talents ranks in order, with a lookup cache by rank index.
class TalentsXP_ConfigsContainer {
public:
    std::vector<std::shared_ptr<TalentsXP_LevelConfig>> _availableXPLevelConfigs;

    // The rank `levelNumber`, or null (logged); builds the cache when it is empty.
    std::shared_ptr<TalentsXP_LevelConfig> GetXPLevelConfigByLevelNumber(int levelNumber);
    // Whether the list holds `levelNumber`, without logging: asking for the rank after the last one is
    // how callers find they reached the end, not an error. Builds the cache when it is empty.
    bool HasLevelConfig(int levelNumber);
    // Rebuilds the cache: the list's entries under the keys 0, 1, 2...
    void BuildLevelsCache();
    // The cache as it stands (empty before the first lookup).
    const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>>& LevelNumber_to_xpLevelConfig() const {
        return _levelNumber_to_xpLevelConfig;
    }

private:
    std::map<int, std::shared_ptr<TalentsXP_LevelConfig>> _levelNumber_to_xpLevelConfig;  // never stored

public:
    template <typename F>
    static void DescribeFields(F& field) {
        field("_availableXPLevelConfigs", &TalentsXP_ConfigsContainer::_availableXPLevelConfigs);
    }
};
