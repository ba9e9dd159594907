#pragma once

#include <vector>

// Health ability steps. Designer data; every number comes from the content file.
class BuffData_IncreasePlayerHP {
public:
    // Per level: factor on the hero's base maximum health.
    std::vector<float> OriginalHealthMultiplyer_Steos;
};
