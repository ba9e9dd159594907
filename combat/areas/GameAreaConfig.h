#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/wheels/GameAreaFortuneWheelsConfig.h"
#include "frame/audio/EnvironmentType.h"

// One area: its title, look, levels, unlock rule and fortune wheels.
class GameAreaConfig {
public:
    // The area's title in the main menu.
    std::string AreaName;
    ::EnvironmentType EnvironmentType = ::EnvironmentType::Forest;
    std::vector<std::shared_ptr<AreaLevelConfig>> AreaLevelsConfig;
    // The area stays locked until the area at CompleteAreaIndexToUnlock is (or was ever) complete.
    bool IsLimitByAreaProgress = false;
    int CompleteAreaIndexToUnlock = 0;
    std::shared_ptr<GameAreaFortuneWheelsConfig> FortuneWheelsConfig =
        std::make_shared<GameAreaFortuneWheelsConfig>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("AreaName", &GameAreaConfig::AreaName);
        field("EnvironmentType", &GameAreaConfig::EnvironmentType);
        field("AreaLevelsConfig", &GameAreaConfig::AreaLevelsConfig);
        field("IsLimitByAreaProgress", &GameAreaConfig::IsLimitByAreaProgress);
        field("CompleteAreaIndexToUnlock", &GameAreaConfig::CompleteAreaIndexToUnlock);
        field("FortuneWheelsConfig", &GameAreaConfig::FortuneWheelsConfig);
    }
};
