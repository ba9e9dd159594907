#pragma once

#include <nlohmann/json_fwd.hpp>

// One level of an area (its waves).
class AreaLevelConfig {
public:
    // Reads the fields present in `json`; missing ones keep their defaults.
    static void FromJson(const nlohmann::json& json, AreaLevelConfig& config);
};
