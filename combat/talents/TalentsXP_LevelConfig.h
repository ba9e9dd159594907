#pragma once

#include <memory>
#include <vector>

#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"

// One talents rank: the points that complete it, its talents (bought in list order) and its super talent.
class TalentsXP_LevelConfig {
public:
    int MaxXPToReach = 0;
    std::vector<std::shared_ptr<TalentConfig>> AvailableTalents;
    std::shared_ptr<SuperTalentConfig> SuperTalent;

    template <typename F>
    static void DescribeFields(F& field) {
        field("MaxXPToReach", &TalentsXP_LevelConfig::MaxXPToReach);
        field("AvailableTalents", &TalentsXP_LevelConfig::AvailableTalents);
        field("SuperTalent", &TalentsXP_LevelConfig::SuperTalent);
    }
};
