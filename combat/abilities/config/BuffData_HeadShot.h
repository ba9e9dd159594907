#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_HeadShot_LevelRelated.h"

// Head shot steps and its effects. Designer data; every number comes from the content file.
class BuffData_HeadShot {
public:
    // One record per level.
    std::vector<BuffData_HeadShot_LevelRelated> LevelRelatedConfigData;
    // Clips, one drawn at random on a head shot.
    std::vector<std::string> ImpactSounds;
    // Particle template played at the enemy on a head shot.
    std::string ImpactParticles;

    template <typename F>
    static void DescribeFields(F& field) {
        field("LevelRelatedConfigData", &BuffData_HeadShot::LevelRelatedConfigData);
        field("ImpactSounds", &BuffData_HeadShot::ImpactSounds);
        field("ImpactParticles", &BuffData_HeadShot::ImpactParticles);
    }
};
