/*
 * Both lookups scan their list in stored order and stop at the first match.
 */
#include "combat/abilities/offers/AbilitiesCategoriesMap.h"

const PlayerLevelUpToAbilityMap* AbilitiesCategoriesMap::GetAbilitiesMap(int playerLevelIndex) const {
    for (const PlayerLevelUpToAbilityMap& entry : _levelToMapData) {
        if (entry.FreshPlayerLevelIndex == playerLevelIndex) {
            // Points into this object's own list, so it must not outlive the plan.
            return &entry;
        }
    }
    return nullptr;
}

std::vector<AbilityCardType> AbilitiesCategoriesMap::GetAbilitiesForThisCategory(AbilityCategory type) const {
    for (const CategoryAbilities& entry : _categoriesConfig) {
        if (entry.Category == type) {
            // An entry with an empty list yields no kinds.
            return entry.Abilities;
        }
    }
    return GetAllEnumValuesExcept(AbilityCardType::None);
}
