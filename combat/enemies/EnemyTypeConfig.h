#pragma once

#include <string>

#include "combat/enemies/EnemyType.h"
#include "combat/enemies/EnemyUnitStats.h"

// One catalogue entry: an enemy kind, the unit template it spawns from and its stats.
class EnemyTypeConfig {
public:
    ::EnemyType _enemyType = ::EnemyType::None;
    std::string _enemyPrefab;  // name of the unit template in the prefab registry
    EnemyUnitStats _enemyUnitStats;

    ::EnemyType EnemyType() const { return _enemyType; }
    const EnemyUnitStats& EnemyStats() const { return _enemyUnitStats; }
    const std::string& EnemyPrefab() const { return _enemyPrefab; }

    template <typename F>
    static void DescribeFields(F& field) {
        field("_enemyType", &EnemyTypeConfig::_enemyType);
        field("_enemyPrefab", &EnemyTypeConfig::_enemyPrefab);
        field("_enemyUnitStats", &EnemyTypeConfig::_enemyUnitStats);
    }
};
