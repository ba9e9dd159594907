/*
 * Carries one stat kind with a whole-number amount, both as an item's base stat and as the
 * level-scaled result.
 */
#pragma once

#include "combat/items/ItemStatType.h"

// A stat and its value.
class ItemStatData {
public:
    ::ItemStatType ItemStatType = ::ItemStatType::HealthIncrease;
    int StatValue = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemStatType", &ItemStatData::ItemStatType);
        field("StatValue", &ItemStatData::StatValue);
    }
};
