/*
 * Holds one item ability as flat data and applies it to a number. ApplyAbilityModifier first
 * settles the modifier for the level, then multiplies or adds, as the flags direct.
 */
#pragma once

#include "combat/items/ItemAbilityType.h"
#include "frame/save/AbilityCardType.h"

// A single-modifier item ability record.
class ItemAbility {
public:
    ::ItemAbilityType ItemAbilityType = ::ItemAbilityType::None;
    // With Modifier 1.5 and a parameter of 100, true gives 150 and false gives 101.5.
    bool NeedMultiplyWithOriginalValue = false;
    float Modifier = 1.0f;
    AbilityCardType AbilityType = AbilityCardType::None;
    bool IsItemLevelRelated = false;
    float ValueMultiplierToLevel = 0.0f;
    // Added to Modifier once per level above 1, so level 1 uses the plain Modifier. Ignored unless
    // IsItemLevelRelated is set.
    float ValueMultiplyerToLevel = 0.0f;

    // `parameter` scaled by (or added to) the modifier, which grows per level from level 1 when level
    // related.
    float ApplyAbilityModifier(float parameter, int abilityLevel) const;

    bool ShowNeedMultiplyWithOriginalValue() const { return ItemAbilityType != ::ItemAbilityType::None; }

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemAbilityType", &ItemAbility::ItemAbilityType);
        field("NeedMultiplyWithOriginalValue", &ItemAbility::NeedMultiplyWithOriginalValue);
        field("Modifier", &ItemAbility::Modifier);
        field("AbilityType", &ItemAbility::AbilityType);
        field("IsItemLevelRelated", &ItemAbility::IsItemLevelRelated);
        field("ValueMultiplierToLevel", &ItemAbility::ValueMultiplierToLevel);
        field("ValueMultiplyerToLevel", &ItemAbility::ValueMultiplyerToLevel);
    }
};
