/*
 * Gives an area level a JSON entry point that reads nothing and leaves the level unchanged.
 */
#include "combat/areas/AreaLevelConfig.h"

#include <nlohmann/json.hpp>

void AreaLevelConfig::FromJson(const nlohmann::json& /*json*/, AreaLevelConfig& /*config*/) {}
