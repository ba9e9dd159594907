/*
 * Keeps a collider count per enemy and erases the entry when it reaches zero, so Contains only has
 * to look for the key.
 */
#include "combat/units/ZoneOccupancy.h"

bool ZoneOccupancy::Enter(BasicEnemy* enemy) {
    if (enemy == nullptr) return false;
    return ++_inside[enemy] == 1;
}

bool ZoneOccupancy::Exit(BasicEnemy* enemy) {
    auto it = _inside.find(enemy);
    if (it == _inside.end()) return false;
    if (--it->second > 0) return false;
    _inside.erase(it);
    return true;
}

bool ZoneOccupancy::Contains(const BasicEnemy* enemy) const {
    return _inside.count(enemy) > 0;
}
