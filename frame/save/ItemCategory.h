#pragma once

#include <cstdint>

// Equipment slot kinds; Ring is the amulet slot.
enum class ItemCategory : std::int32_t { Armour = 0, Weapon = 1, Boots = 2, Ring = 3 };
