#pragma once

#include "combat/units/buffs/EnemyBuffType.h"

// An elemental buff carried by the hero's weapon onto the shot it rolled for.
struct WeaponBuffInPocket {
    ::EnemyBuffType EnemyBuffType = ::EnemyBuffType::None;
    int LevelIndex = 0;  // zero-based ability level
};
