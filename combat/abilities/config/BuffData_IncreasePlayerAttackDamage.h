#pragma once

#include <vector>

// Damage ability steps. Designer data; every number comes from the content file.
class BuffData_IncreasePlayerAttackDamage {
public:
    // Per level: factor on the weapon's base damage.
    std::vector<float> OriginalDamageMultiplyer_Steps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("OriginalDamageMultiplyer_Steps",
              &BuffData_IncreasePlayerAttackDamage::OriginalDamageMultiplyer_Steps);
    }
};
