#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/areas/AreaLevelConfig.h"

// One area: its levels and its unlock rule.
class GameAreaConfig {
public:
    std::vector<std::shared_ptr<AreaLevelConfig>> AreaLevelsConfig;
    // The area stays locked until the area at CompleteAreaIndexToUnlock is complete.
    bool IsLimitByAreaProgress = false;
    int CompleteAreaIndexToUnlock = 0;

    // Reads the fields present in `json`; missing ones keep their defaults.
    static void FromJson(const nlohmann::json& json, GameAreaConfig& config);
};
