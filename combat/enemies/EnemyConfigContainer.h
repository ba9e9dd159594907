#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyTypeConfig.h"

// The enemy catalogue: the stats and template of every enemy kind, and the catapult and ice-patch
// templates.
class EnemyConfigContainer {
public:
    std::vector<std::shared_ptr<EnemyTypeConfig>> _allEnemiesConfigCollect;
    std::string _catapultPrefab;  // template carrying the catapult
    std::string _icePatchPrefab;  // template carrying the ice area

    // The first entry of `enemyType`, or null (logged) when the catalogue has none.
    std::shared_ptr<EnemyTypeConfig> TryToGetEnemyConfig(EnemyType enemyType) const;

    const std::string& CatapultPrefab() const { return _catapultPrefab; }
    const std::string& IcePatchPrefab() const { return _icePatchPrefab; }

    template <typename F>
    static void DescribeFields(F& field) {
        field("_allEnemiesConfigCollect", &EnemyConfigContainer::_allEnemiesConfigCollect);
        field("_catapultPrefab", &EnemyConfigContainer::_catapultPrefab);
        field("_icePatchPrefab", &EnemyConfigContainer::_icePatchPrefab);
    }
};
