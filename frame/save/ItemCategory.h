/*
 * Numbers the equipment slots and pairs each with its name; the numbers differ from ItemType's
 * (Armour is 0 here, 3 there), so casting between them mixes slots.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// Equipment slot kinds; Ring is the amulet slot.
enum class ItemCategory : std::int32_t { Armour = 0, Weapon = 1, Boots = 2, Ring = 3 };

template <>
struct eng::EnumNames<ItemCategory> {
    static constexpr eng::EnumName<ItemCategory> VALUES[] = {
        {"Armour", ItemCategory::Armour},
        {"Weapon", ItemCategory::Weapon},
        {"Boots", ItemCategory::Boots},
        {"Ring", ItemCategory::Ring},
    };
};
