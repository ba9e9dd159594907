/*
 * Keeps one factor per sender and multiplies them into a cached total that is announced after each
 * add or remove.
 */
#include "movement/mover/SpeedMultiplier.h"

#include <cstddef>

void SpeedMultiplier::AddMultiplier(const void* sender, float multiplier) {
    bool replaced = false;
    for (std::size_t i = _allSpeedMultipliers.size(); i-- > 0;) {
        if (_allSpeedMultipliers[i].first == sender) {
            _allSpeedMultipliers[i].second = multiplier;
            replaced = true;
            break;
        }
    }
    if (!replaced) _allSpeedMultipliers.emplace_back(sender, multiplier);
    Recompute();
}

void SpeedMultiplier::RemoveMultiplier(const void* sender) {
    for (std::size_t i = _allSpeedMultipliers.size(); i-- > 0;) {
        if (_allSpeedMultipliers[i].first == sender) {
            _allSpeedMultipliers.erase(_allSpeedMultipliers.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Runs even if the sender held no factor, so listeners may receive an unchanged total.
    Recompute();
}

void SpeedMultiplier::Recompute() {
    // Multiplying afresh lets a factor of 0 be removed, which dividing it out could not do.
    float total = DEFAULT_MULTIPLIER;
    for (const auto& [holder, value] : _allSpeedMultipliers) total *= value;
    _totalSpeedMultiplier = total;
    SpeedMultiplierChanged.Invoke(total);
}
