/*
 * Pairs one ability category with the list of kinds it stands for, and maps both to named fields
 * through a visitor the caller supplies.
 */
#pragma once

#include <vector>

#include "combat/abilities/offers/AbilityCategory.h"
#include "frame/save/AbilityCardType.h"

// The kinds of one category.
class CategoryAbilities {
public:
    AbilityCategory Category = AbilityCategory::Random;
    std::vector<AbilityCardType> Abilities;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Category", &CategoryAbilities::Category);
        field("Abilities", &CategoryAbilities::Abilities);
    }
};
