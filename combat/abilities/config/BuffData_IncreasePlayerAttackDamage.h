#pragma once

#include <vector>

// Damage ability steps. Designer data; every number comes from the content file.
class BuffData_IncreasePlayerAttackDamage {
public:
    // Per level: factor on the weapon's base damage.
    std::vector<float> OriginalDamageMultiplyer_Steps;
};
