#include "combat/items/ItemsAbilitiesIconsConfig.h"

#include "combat/items/UniversalItemAbility.h"

std::shared_ptr<ItemAbilityInfoConfig> ItemsAbilitiesIconsConfig::GetItemAbilityIcon(
    const UniversalItemAbility& ability) const {
    for (const auto& entry : ItemAbilitiesConfig) {
        if (entry != nullptr && entry->ItemAbilityType == ability.ItemAbilityType) return entry;
    }
    return nullptr;
}
