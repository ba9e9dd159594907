#pragma once

#include "frame/save/RarityType.h"

// The modifier of an item ability on items of one rarity.
class ItemMultiplyersToRarity {
public:
    ::RarityType RarityType = ::RarityType::Common;
    float Modifier = 1.0f;
    float EachItemLevelMultiplyer_AbilityModifier = 1.0f;  // growth factor per item level
    float DEFAULT_MODIFIER = 1.0f;
    float DEFAULT_MULTIPLYER = 1.0f;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RarityType", &ItemMultiplyersToRarity::RarityType);
        field("Modifier", &ItemMultiplyersToRarity::Modifier);
        field("EachItemLevelMultiplyer_AbilityModifier",
              &ItemMultiplyersToRarity::EachItemLevelMultiplyer_AbilityModifier);
        field("DEFAULT_MODIFIER", &ItemMultiplyersToRarity::DEFAULT_MODIFIER);
        field("DEFAULT_MULTIPLYER", &ItemMultiplyersToRarity::DEFAULT_MULTIPLYER);
    }
};
