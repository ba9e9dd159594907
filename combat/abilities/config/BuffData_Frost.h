#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Frost_LevelRelated.h"
#include "frame/extensions/ColorSerializable.h"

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
    ColorSerializable HealthColor;
    // Tint the enemy's model while frozen.
    bool UseCustomModelBarColor{false};
    // That tint.
    ColorSerializable ModelColor;

    template <typename F>
    static void DescribeFields(F& field) {
        field("BuffData_Frost_LevelRelateds", &BuffData_Frost::BuffData_Frost_LevelRelateds);
        field("ApplyBuffParticles", &BuffData_Frost::ApplyBuffParticles);
        field("AuraParticles", &BuffData_Frost::AuraParticles);
        field("ImpactParticles", &BuffData_Frost::ImpactParticles);
        field("ApplySound", &BuffData_Frost::ApplySound);
        field("UseCustomHealthBarColor", &BuffData_Frost::UseCustomHealthBarColor);
        field("HealthColor", &BuffData_Frost::HealthColor);
        field("UseCustomModelBarColor", &BuffData_Frost::UseCustomModelBarColor);
        field("ModelColor", &BuffData_Frost::ModelColor);
    }
};
