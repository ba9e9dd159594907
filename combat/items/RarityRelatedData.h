/*
 * Groups the numbers of an item kind that depend on rarity;
 * UniversalItemsContainer::CalculateSpecificItemConfig combines them with the owned item's level.
 */
#pragma once

#include <memory>

#include "frame/save/CurrencyPrice.h"
#include "frame/save/RarityType.h"
#include "frame/save/ScrollPrice.h"

// One rarity of one item kind: its level cap, stat growth and upgrade prices at level 0.
class RarityRelatedData {
public:
    ::RarityType RarityType = ::RarityType::Common;
    int MaxLevel = 0;
    // Multiplied by base and level, so 1.0 still grows: a base of 10 gives 10, 20 and 30 at levels
    // 1, 2 and 3.
    float EachItemLevelMultiplyer_Stat = 1.0f;
    // Starts as a default price; if it is null, the calculation uses a default ScrollPrice
    // instead.
    std::shared_ptr<ScrollPrice> UpgradePrice_Scroll = std::make_shared<ScrollPrice>();
    std::shared_ptr<CurrencyPrice> UpgradePrice_Currency = std::make_shared<CurrencyPrice>();
    // Scales the currency price, separately from the scroll price's factor below.
    float ForEachLevelMultiplyer_Coins = 1.0f;
    float ForEachLevelMultiplyer_ScrollPrice = 1.0f;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RarityType", &RarityRelatedData::RarityType);
        field("MaxLevel", &RarityRelatedData::MaxLevel);
        field("EachItemLevelMultiplyer_Stat", &RarityRelatedData::EachItemLevelMultiplyer_Stat);
        field("UpgradePrice_Scroll", &RarityRelatedData::UpgradePrice_Scroll);
        field("UpgradePrice_Currency", &RarityRelatedData::UpgradePrice_Currency);
        field("ForEachLevelMultiplyer_Coins", &RarityRelatedData::ForEachLevelMultiplyer_Coins);
        field("ForEachLevelMultiplyer_ScrollPrice", &RarityRelatedData::ForEachLevelMultiplyer_ScrollPrice);
    }
};
