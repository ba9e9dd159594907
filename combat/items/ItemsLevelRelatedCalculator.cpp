/*
 * Scales prices and stats by item level. The price functions copy the kind into a new object and
 * send only the amount through GetLevelRelatedValue, so the base config is left untouched.
 */
#include "combat/items/ItemsLevelRelatedCalculator.h"

std::shared_ptr<ScrollPrice> ItemsLevelRelatedCalculator::GetCorrectScrollPrice(float multiplier,
                                                                                const ScrollPrice& base,
                                                                                int level) {
    auto price = std::make_shared<ScrollPrice>();
    price->ScrollToUpgrade = base.ScrollToUpgrade;
    price->Amount = GetLevelRelatedValue(multiplier, base.Amount, level);
    return price;
}

std::shared_ptr<CurrencyPrice> ItemsLevelRelatedCalculator::GetCorrectPrice_Currency(
    float multiplier, const CurrencyPrice& base, int level) {
    auto price = std::make_shared<CurrencyPrice>();
    price->CurrencyType = base.CurrencyType;
    price->CurrencyAmount = GetLevelRelatedValue(multiplier, base.CurrencyAmount, level);
    return price;
}

int ItemsLevelRelatedCalculator::GetLevelRelatedValue(float multiplier, int base, int level) {
    // Without this early return, level 0 would multiply the value down to 0.
    if (level <= 0) return base;
    // Each step is rounded to single precision, so 0.9f x 10 gives exactly 9.
    const float scaled = static_cast<float>(base) * multiplier;
    const float value = scaled * static_cast<float>(level);
    // The cast drops the fraction: base 10, multiplier 1.25 and level 3 give 12.5, then 37.5, then
    // 37.
    return static_cast<int>(value);
}

// Same linear rule, but the fraction is kept: 1.5 x 2.5 x 3 gives 11.25.
float ItemsLevelRelatedCalculator::GetLevelRelatedValue(float multiplier, float base, int level) {
    if (level <= 0) return base;
    const float scaled = multiplier * base;
    return scaled * static_cast<float>(level);
}
