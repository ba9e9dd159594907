#pragma once

#include <vector>

// Health ability steps. Designer data; every number comes from the content file.
class BuffData_IncreasePlayerHP {
public:
    // Per level: factor on the hero's base maximum health.
    std::vector<float> OriginalHealthMultiplyer_Steos;

    template <typename F>
    static void DescribeFields(F& field) {
        field("OriginalHealthMultiplyer_Steos", &BuffData_IncreasePlayerHP::OriginalHealthMultiplyer_Steos);
    }
};
