#pragma once

#include <memory>
#include <vector>

#include "combat/items/ItemMultiplyersToRarity.h"

// The per-rarity modifiers of an item ability.
class ItemAbilityModifierData {
public:
    std::vector<std::shared_ptr<ItemMultiplyersToRarity>> Multiplyers;
};
