#pragma once

#include "combat/items/ItemStatType.h"

// A stat and its value.
class ItemStatData {
public:
    ::ItemStatType ItemStatType = ::ItemStatType::HealthIncrease;
    int StatValue = 0;
};
