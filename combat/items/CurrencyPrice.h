#pragma once

#include "combat/items/CurrencyType.h"

// A price in one currency.
class CurrencyPrice {
public:
    ::CurrencyType CurrencyType = ::CurrencyType::Coins;
    int CurrencyAmount = 0;
};
