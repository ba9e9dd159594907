#pragma once

#include <vector>

// One ricochet level. Designer data; every number comes from the content file.
class RicochetMultiplicatorData {
public:
    // Damage factors of the first hit and of each further bounce.
    std::vector<float> RicochetDamageMultiplyer;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RicochetDamageMultiplyer", &RicochetMultiplicatorData::RicochetDamageMultiplyer);
    }
};
