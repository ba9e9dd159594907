#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/areas/GameAreaConfig.h"

// The areas in play order; an area's index is its position.
class GameAreaConfigContainer {
public:
    std::vector<std::shared_ptr<GameAreaConfig>> GameAreasConfig;

    // The area at `playerAreaIndex`, or null (logged) when there is none.
    std::shared_ptr<GameAreaConfig> GetAreaConfig(int playerAreaIndex) const;

    // Builds the container from its JSON form; missing keys keep their defaults.
    static std::shared_ptr<GameAreaConfigContainer> FromJson(const nlohmann::json& json);
};
