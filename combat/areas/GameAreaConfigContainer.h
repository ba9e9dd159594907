#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/areas/GameAreaConfig.h"
#include "frame/save/IGameAreaProgressRules.h"

// The areas in play order; an area's index is its position.
class GameAreaConfigContainer : public IGameAreaProgressRules {
public:
    std::vector<std::shared_ptr<GameAreaConfig>> GameAreasConfig;

    // The area at `playerAreaIndex`, or null (logged) when there is none.
    std::shared_ptr<GameAreaConfig> GetAreaConfig(int playerAreaIndex) const;

    std::optional<AreaProgressRules> GetAreaProgressRules(int areaIndex) const override;

    template <typename F>
    static void DescribeFields(F& field) {
        field("GameAreasConfig", &GameAreaConfigContainer::GameAreasConfig);
    }
};
