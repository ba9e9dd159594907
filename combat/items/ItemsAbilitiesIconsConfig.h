#pragma once

#include <memory>
#include <vector>

#include "combat/items/ItemAbilityInfoConfig.h"

class UniversalItemAbility;

// The display names of the item-ability kinds other than PlayerUpgrade.
class ItemsAbilitiesIconsConfig {
public:
    std::vector<std::shared_ptr<ItemAbilityInfoConfig>> ItemAbilitiesConfig;

    // The name of `ability`: for PlayerUpgrade the level-0 card name of the improved ability, else the
    // first entry of its kind; null when there is none.
    std::shared_ptr<ItemAbilityInfoConfig> GetItemAbilityIcon(const UniversalItemAbility& ability) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemAbilitiesConfig", &ItemsAbilitiesIconsConfig::ItemAbilitiesConfig);
    }
};
