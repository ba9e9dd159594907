/*
 * Pairs an ability kind with its display text; ItemsAbilitiesIconsConfig searches such entries by
 * kind and also builds one itself for PlayerUpgrade.
 */
#pragma once

#include <string>

#include "combat/items/ItemAbilityType.h"

// The display name of an item-ability kind.
class ItemAbilityInfoConfig {
public:
    ::ItemAbilityType ItemAbilityType = ::ItemAbilityType::None;
    std::string ItemAbilityName;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemAbilityType", &ItemAbilityInfoConfig::ItemAbilityType);
        field("ItemAbilityName", &ItemAbilityInfoConfig::ItemAbilityName);
    }
};
