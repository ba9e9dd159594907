#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Frost_LevelRelated.h"

// Frost arrow steps and its effects. Designer data; every number comes from the content file.
class BuffData_Frost {
public:
    // One record per level.
    std::vector<::BuffData_Frost_LevelRelated> BuffData_Frost_LevelRelateds;
    // Particle template played when the frost starts.
    std::string ApplyBuffParticles;
    // Particle template kept on the enemy while frozen.
    std::string AuraParticles;
    // Particle template played when a frozen enemy is hit again.
    std::string ImpactParticles;
    // Clips, one drawn at random when the frost starts.
    std::vector<std::string> ApplySound;
    // Tint the enemy's health bar while frozen.
    bool UseCustomHealthBarColor{false};
    // That tint.
    glm::vec4 HealthColor{0.0f};
    // Tint the enemy's model while frozen.
    bool UseCustomModelBarColor{false};
    // That tint.
    glm::vec4 ModelColor{0.0f};
};
