#pragma once

#include <vector>

// One planned hit of an arrow: which of the volley's targets (an index into the targetable list, nearest
// first) and for how much damage.
struct PlannedHit {
    int TargetIndex = 0;
    int DamagePoints = 0;

    bool operator==(const PlannedHit&) const = default;
};

// The hits of one arrow, in flight order.
using PlannedArrow = std::vector<PlannedHit>;

// Which enemies each arrow of one volley hits, in which order and for how much. Pure rules, so the plan can
// be checked without a scene.
class VolleyPlanner {
public:
    // targetCount: targetable enemies, nearest first. One arrow per arrow factor, each on a different enemy;
    // the remaining enemies fill the arrows one after another as ricochets, up to the ricochet factor count
    // per arrow. An empty ricochet list counts as one full-damage hit per arrow.
    static std::vector<PlannedArrow> Plan(int targetCount, int weaponDamage,
                                          const std::vector<float>& arrowFactors,
                                          const std::vector<float>& ricochetFactors);
};
