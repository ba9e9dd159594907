/*
 * Deals the targets out to the arrows of a volley in two passes. The first gives each arrow its
 * own opening target, and the second appends the leftover targets as ricochets, filling one arrow
 * before turning to the next. Without targets or arrow factors the plan is empty.
 */
#include "combat/weapons/VolleyPlanner.h"

#include <algorithm>
#include <cstddef>

std::vector<PlannedArrow> VolleyPlanner::Plan(int targetCount, int weaponDamage,
                                              const std::vector<float>& arrowFactors,
                                              const std::vector<float>& ricochetFactors) {
    std::vector<PlannedArrow> arrows;
    if (targetCount <= 0 || arrowFactors.empty()) return arrows;

    const float firstHitFactor = ricochetFactors.empty() ? 1.0f : ricochetFactors[0];
    const std::size_t hitsPerArrow = std::max<std::size_t>(1, ricochetFactors.size());

    const int arrowCount = std::min(targetCount, static_cast<int>(arrowFactors.size()));
    arrows.reserve(arrowCount);
    for (int i = 0; i < arrowCount; ++i) {
        // Truncated toward zero, as the damage of every hit is.
        const int damage =
            static_cast<int>(arrowFactors[i] * static_cast<float>(weaponDamage) * firstHitFactor);
        arrows.push_back({PlannedHit{i, damage}});
    }

    // The rest are the enemies that no arrow hits first; they fill the arrows in order.
    std::size_t cursor = 0;
    // With 5 targets, 100 damage, arrow factors {1, 1} and ricochet factors {1, 0.5, 0.25}, arrow
    // 0 hits targets 0, 2, 3 for 100, 50, 25 and arrow 1 hits targets 1, 4 for 100, 50.
    for (int target = arrowCount; target < targetCount; ++target) {
        while (cursor < arrows.size() && arrows[cursor].size() >= hitsPerArrow) ++cursor;
        // Every arrow is full, so the farthest targets stay unhit.
        if (cursor == arrows.size()) break;
        PlannedArrow& arrow = arrows[cursor];
        // The index stays in range because a full arrow was skipped above. The factor applies to
        // the first hit's damage, not to the previous hit's.
        const float factor = ricochetFactors[arrow.size()];
        arrow.push_back(
            PlannedHit{target, static_cast<int>(factor * static_cast<float>(arrow.front().DamagePoints))});
    }
    return arrows;
}
