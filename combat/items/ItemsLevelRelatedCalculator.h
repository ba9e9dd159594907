#pragma once

#include <memory>

#include "frame/save/CurrencyPrice.h"
#include "frame/save/ScrollPrice.h"

// Level-scaled prices and values: the base at level 0, base x multiplier x level above it
// (single precision in that order; the integer forms truncate toward zero).
class ItemsLevelRelatedCalculator {
public:
    ItemsLevelRelatedCalculator() = delete;

    static std::shared_ptr<ScrollPrice> GetCorrectScrollPrice(float multiplier, const ScrollPrice& base,
                                                              int level);
    static std::shared_ptr<CurrencyPrice> GetCorrectPrice_Currency(float multiplier,
                                                                   const CurrencyPrice& base, int level);
    static int GetLevelRelatedValue(float multiplier, int base, int level);
    static float GetLevelRelatedValue(float multiplier, float base, int level);
};
