#pragma once

#include <map>

#include "engine/core/Ref.h"

class BasicEnemy;

// Counts the colliders of each unit inside a trigger zone, so that a unit whose two colliders enter one
// after the other counts as one entry, and leaves only when its last collider has left.
class ZoneOccupancy {
public:
    // True when this collider brings `enemy` into the zone (none of its colliders was inside).
    bool Enter(BasicEnemy* enemy);
    // True when this collider was the last of `enemy` inside the zone.
    bool Exit(BasicEnemy* enemy);
    bool Contains(const BasicEnemy* enemy) const;

private:
    std::map<const BasicEnemy*, int> _inside;
};
