#pragma once

#include <vector>

#include "combat/abilities/config/RicochetMultiplicatorData.h"

// Ricochet ability steps. Designer data; every number comes from the content file.
class RicochetConfigData {
public:
    // One record per level.
    std::vector<RicochetMultiplicatorData> RicochetMultiplicators;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RicochetMultiplicators", &RicochetConfigData::RicochetMultiplicators);
    }
};
