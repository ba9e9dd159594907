#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Poison_LevelRelated.h"

// Poison arrow steps and its effects. Designer data; every number comes from the content file.
class BuffData_Poison {
public:
    // One record per level.
    std::vector<::BuffData_Poison_LevelRelated> BuffData_Poison_LevelRelateds;
    // Particle template played when the poison starts.
    std::string ApplyBuffParticles;
    // Particle template kept on the enemy while poisoned.
    std::string AuraParticles;
    // Particle template played when a poisoned enemy is hit again.
    std::string ImpactParticles;
    // Clips, one drawn at random when the poison starts.
    std::vector<std::string> ApplyPoisonSound;
    // Clips, one drawn at random at each poison damage.
    std::vector<std::string> ApplyDamageSound;
    // Tint the enemy's health bar while poisoned.
    bool UseCustomHealthBarColor{false};
    // That tint.
    glm::vec4 HealthColor{0.0f};
    // Tint the enemy's model while poisoned.
    bool UseCustomModelBarColor{false};
    // That tint.
    glm::vec4 ModelColor{0.0f};
};
