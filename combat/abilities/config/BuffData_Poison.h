#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Poison_LevelRelated.h"
#include "frame/extensions/ColorSerializable.h"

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
    ColorSerializable HealthColor;
    // Tint the enemy's model while poisoned.
    bool UseCustomModelBarColor{false};
    // That tint.
    ColorSerializable ModelColor;

    template <typename F>
    static void DescribeFields(F& field) {
        field("BuffData_Poison_LevelRelateds", &BuffData_Poison::BuffData_Poison_LevelRelateds);
        field("ApplyBuffParticles", &BuffData_Poison::ApplyBuffParticles);
        field("AuraParticles", &BuffData_Poison::AuraParticles);
        field("ImpactParticles", &BuffData_Poison::ImpactParticles);
        field("ApplyPoisonSound", &BuffData_Poison::ApplyPoisonSound);
        field("ApplyDamageSound", &BuffData_Poison::ApplyDamageSound);
        field("UseCustomHealthBarColor", &BuffData_Poison::UseCustomHealthBarColor);
        field("HealthColor", &BuffData_Poison::HealthColor);
        field("UseCustomModelBarColor", &BuffData_Poison::UseCustomModelBarColor);
        field("ModelColor", &BuffData_Poison::ModelColor);
    }
};
