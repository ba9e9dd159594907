#pragma once

#include <vector>

// Fire-speed ability steps. Designer data; every number comes from the content file.
class BuffData_IncreasePlayerFireSpeed {
public:
    // Per level: factor on the weapon's base reload time; below 1 fires faster.
    std::vector<float> OriginalCoolDownMultiplyer_Steps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("OriginalCoolDownMultiplyer_Steps",
              &BuffData_IncreasePlayerFireSpeed::OriginalCoolDownMultiplyer_Steps);
    }
};
