/*
 * Reads an area's level list and unlock rule from JSON over an existing config; other members keep
 * their values.
 */
#include "combat/areas/GameAreaConfig.h"

#include <nlohmann/json.hpp>

void GameAreaConfig::FromJson(const nlohmann::json& json, GameAreaConfig& config) {
    if (auto levels = json.find("AreaLevelsConfig"); levels != json.end() && levels->is_array()) {
        // Replaces the old levels instead of appending; a missing or non-array key leaves them
        // alone.
        config.AreaLevelsConfig.clear();
        for (const nlohmann::json& entry : *levels) {
            auto level = std::make_shared<AreaLevelConfig>();
            AreaLevelConfig::FromJson(entry, *level);
            config.AreaLevelsConfig.push_back(level);
        }
    }
    // An absent key falls back to the value already in the config.
    config.IsLimitByAreaProgress = json.value("IsLimitByAreaProgress", config.IsLimitByAreaProgress);
    config.CompleteAreaIndexToUnlock = json.value("CompleteAreaIndexToUnlock", config.CompleteAreaIndexToUnlock);
}
