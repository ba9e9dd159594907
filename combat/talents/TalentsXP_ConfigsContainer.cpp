/*
 * Finds talents ranks by number through a map filled from the ordered list, so rank 0 is the
 * list's first entry. Both lookups fill the map when they find it empty and otherwise trust it.
 * After a change to the list, BuildLevelsCache has to run again, or they keep answering from the
 * old entries.
 */
#include "combat/talents/TalentsXP_ConfigsContainer.h"

#include <string>

#include "frame/logging/CustomLogger.h"

std::shared_ptr<TalentsXP_LevelConfig> TalentsXP_ConfigsContainer::GetXPLevelConfigByLevelNumber(
    int levelNumber) {
    if (_levelNumber_to_xpLevelConfig.empty()) BuildLevelsCache();
    if (auto found = _levelNumber_to_xpLevelConfig.find(levelNumber);
        found != _levelNumber_to_xpLevelConfig.end()) {
        return found->second;
    }
    CustomLogger::LogError("CAN NOT GRAB CONFIG FOR LEVEL: " + std::to_string(levelNumber));
    return nullptr;
}

bool TalentsXP_ConfigsContainer::HasLevelConfig(int levelNumber) {
    if (_levelNumber_to_xpLevelConfig.empty()) BuildLevelsCache();
    return _levelNumber_to_xpLevelConfig.count(levelNumber) != 0;
}

void TalentsXP_ConfigsContainer::BuildLevelsCache() {
    _levelNumber_to_xpLevelConfig.clear();
    for (size_t index = 0; index < _availableXPLevelConfigs.size(); ++index) {
        _levelNumber_to_xpLevelConfig.emplace(static_cast<int>(index), _availableXPLevelConfigs[index]);
    }
}
