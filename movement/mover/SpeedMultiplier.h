#pragma once

#include <utility>
#include <vector>

#include "movement/events/NonAllocEvent.h"

// Speed factors stacked by their holders (a slow-down, a haste): the total is their product.
class SpeedMultiplier {
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    // Raised after every change with the new total.
    NonAllocEvent<float> SpeedMultiplierChanged;

    // Sets the holder's factor (replacing its earlier one).
    void AddMultiplier(const void* sender, float multiplier);
    // Drops the holder's factor when it has one.
    void RemoveMultiplier(const void* sender);
    float TotalMultiplier() const { return _totalSpeedMultiplier; }

private:
    void Recompute();

    float _totalSpeedMultiplier = DEFAULT_MULTIPLIER;
    std::vector<std::pair<const void*, float>> _allSpeedMultipliers;
};
