#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_ExplosionShot_LevelRelated.h"

// Explosion shot steps and its effects. Designer data; every number comes from the content file.
class BuffData_ExplosionShot {
public:
    // One record per level.
    std::vector<BuffData_ExplosionShot_LevelRelated> LevelRelatedConfigData;
    // Clips, one drawn at random on an explosion.
    std::vector<std::string> ImpactSounds;
    // Particle template played at the hit enemy on an explosion.
    std::string ImpactParticles;

    template <typename F>
    static void DescribeFields(F& field) {
        field("LevelRelatedConfigData", &BuffData_ExplosionShot::LevelRelatedConfigData);
        field("ImpactSounds", &BuffData_ExplosionShot::ImpactSounds);
        field("ImpactParticles", &BuffData_ExplosionShot::ImpactParticles);
    }
};
