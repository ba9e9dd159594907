#pragma once

#include <vector>

#include "combat/abilities/offers/AbilityCategory.h"
#include "frame/save/AbilityCardType.h"

// The plan of one in-run level-up: the category of each of the three cards and the kinds it bans.
class PlayerLevelUpToAbilityMap {
public:
    int FreshPlayerLevelIndex = 0;
    AbilityCategory FirstItem = AbilityCategory::Random;
    AbilityCategory SecondItem = AbilityCategory::Random;
    AbilityCategory ThirdItem = AbilityCategory::Random;
    std::vector<AbilityCardType> AbilitiesTypesToBan;

    template <typename F>
    static void DescribeFields(F& field) {
        field("FreshPlayerLevelIndex", &PlayerLevelUpToAbilityMap::FreshPlayerLevelIndex);
        field("FirstItem", &PlayerLevelUpToAbilityMap::FirstItem);
        field("SecondItem", &PlayerLevelUpToAbilityMap::SecondItem);
        field("ThirdItem", &PlayerLevelUpToAbilityMap::ThirdItem);
        field("AbilitiesTypesToBan", &PlayerLevelUpToAbilityMap::AbilitiesTypesToBan);
    }
};
