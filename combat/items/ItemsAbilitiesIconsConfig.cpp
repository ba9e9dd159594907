/*
 * Resolves an item ability to its display entry by one of two routes: PlayerUpgrade builds a fresh
 * entry from the hero ability trees, while other kinds return the shared entry from the config
 * list.
 */
#include "combat/items/ItemsAbilitiesIconsConfig.h"

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/config/AbilityTree_Config.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/items/UniversalItemAbility.h"
#include "frame/logging/CustomLogger.h"

std::shared_ptr<ItemAbilityInfoConfig> ItemsAbilitiesIconsConfig::GetItemAbilityIcon(
    const UniversalItemAbility& ability) const {
    if (ability.ItemAbilityType == ItemAbilityType::PlayerUpgrade) {
        // An item that improves a hero ability is named after that ability's level-0 card.
        const std::shared_ptr<AbilitiesTreesConfig>& trees =
            CharacterSelectionTabConfigsHelper::Instance()->AbilitiesTrees();
        const AbilityTree_Config* tree = trees ? trees->GetAbilityTreeByType(ability.AbilityType) : nullptr;
        // A null tree covers both absent trees and an unknown ability type. The empty check must
        // precede front(), which is undefined on an empty vector.
        if (tree == nullptr || tree->AbilityCardTree.empty()) {
            CustomLogger::LogError("Unsupported ability type");
            return nullptr;
        }
        auto info = std::make_shared<ItemAbilityInfoConfig>();
        info->ItemAbilityType = ItemAbilityType::PlayerUpgrade;
        info->ItemAbilityName = tree->AbilityCardTree.front().CardName;
        return info;
    }
    // The returned pointer shares the config's own object, so a caller that changes it changes the
    // config.
    for (const auto& entry : ItemAbilitiesConfig) {
        if (entry != nullptr && entry->ItemAbilityType == ability.ItemAbilityType) return entry;
    }
    return nullptr;
}
