/*
 * Finds an ability kind's card tree by a linear scan that passes over null entries.
 */
#include "combat/abilities/AbilitiesTreesConfig.h"

const AbilityTree_Config* AbilitiesTreesConfig::GetAbilityTreeByType(AbilityCardType cardType) const {
    for (const auto& tree : _availableAbilityTreesConfigs) {
        if (tree != nullptr && tree->AbilityType == cardType) {
            return tree.get();
        }
    }
    return nullptr;
}
