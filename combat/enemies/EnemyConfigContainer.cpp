/*
 * Looks an enemy kind up by linear search: null entries are skipped, the first match wins, and an
 * empty catalogue and a missing kind log different errors.
 */
#include "combat/enemies/EnemyConfigContainer.h"

#include "frame/logging/CustomLogger.h"

std::shared_ptr<EnemyTypeConfig> EnemyConfigContainer::TryToGetEnemyConfig(EnemyType enemyType) const {
    if (_allEnemiesConfigCollect.empty()) {
        CustomLogger::LogError("ERROR! MISSING ALL CONFIGS FOR ENEMIES!");
        return nullptr;
    }
    for (const std::shared_ptr<EnemyTypeConfig>& entry : _allEnemiesConfigCollect) {
        if (entry != nullptr && entry->EnemyType() == enemyType) return entry;
    }
    CustomLogger::LogError("MISSING CONFIG FOR: " + ToString(enemyType));
    return nullptr;
}
