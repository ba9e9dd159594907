#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/ElectrickShotConfig.h"

// Electric push-back steps and its effects. Designer data; every number comes from the content file.
class VisualsAbilityConfig_ElectricShot {
public:
    // Particle template played on an enemy that is pushed back.
    std::string ParticlesApply;
    // Clips, one drawn at random on push-back.
    std::vector<std::string> ApplySound;
    // One record per level.
    std::vector<ElectrickShotConfig> ElectricShotConfigs;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ParticlesApply", &VisualsAbilityConfig_ElectricShot::ParticlesApply);
        field("ApplySound", &VisualsAbilityConfig_ElectricShot::ApplySound);
        field("ElectricShotConfigs", &VisualsAbilityConfig_ElectricShot::ElectricShotConfigs);
    }
};
