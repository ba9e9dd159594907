#pragma once

#include <cstdint>

// What an item ability changes; PlayerUpgrade improves one hero ability.
enum class ItemAbilityType : std::int32_t {
    None = 0,
    PlayerUpgrade = 1,
    HealthIncrease = 2,
    RunSpeed = 3,
    ReloadTime = 4,
    AdditionalMoney = 5,
};
