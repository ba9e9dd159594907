#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Fire_LevelRelated.h"

// Fire arrow steps and its effects. Designer data; every number comes from the content file.
class BuffData_Fire {
public:
    // One record per level.
    std::vector<BuffData_Fire_LevelRelated> LevelRelatedConfigData;
    // Fire-area template placed at the enemy when fire applies.
    std::string FireAreaPrefab;
    // Clips, one drawn at random when a fire area is created.
    std::vector<std::string> CreateFireSounds;
    // Clips played when the fire area damages.
    std::vector<std::string> DamageSound;
    // From level 1 on the area's scale is this factor times the level; level 0 keeps the template's scale.
    float FireAreaScaleMultiplyer{0.0f};

    template <typename F>
    static void DescribeFields(F& field) {
        field("LevelRelatedConfigData", &BuffData_Fire::LevelRelatedConfigData);
        field("FireAreaPrefab", &BuffData_Fire::FireAreaPrefab);
        field("CreateFireSounds", &BuffData_Fire::CreateFireSounds);
        field("DamageSound", &BuffData_Fire::DamageSound);
        field("FireAreaScaleMultiplyer", &BuffData_Fire::FireAreaScaleMultiplyer);
    }
};
