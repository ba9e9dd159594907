/*
 * Wraps a list of shared per-rarity entries; UniversalItemAbility::TESTER scans it in order, skips
 * nulls and takes the first match.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/items/ItemMultiplyersToRarity.h"

// The per-rarity modifiers of an item ability.
class ItemAbilityModifierData {
public:
    std::vector<std::shared_ptr<ItemMultiplyersToRarity>> Multiplyers;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Multiplyers", &ItemAbilityModifierData::Multiplyers);
    }
};
