#pragma once

#include <memory>

#include "combat/items/ItemStatData.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/ScrollPrice.h"

// The computed data of one owned item: its next upgrade's prices, its stat and its level cap.
class SpecificItemData {
public:
    std::shared_ptr<CurrencyPrice> UpgradePrice_Currency;
    std::shared_ptr<ScrollPrice> UpgradePrice_Scroll;
    std::shared_ptr<ItemStatData> ClaculatedStat;
    int ThisItemMaxLevel = 0;
};
