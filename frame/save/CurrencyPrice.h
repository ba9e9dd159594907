#pragma once

#include "frame/save/CurrencyType.h"

// A price in one currency.
class CurrencyPrice {
public:
    ::CurrencyType CurrencyType = ::CurrencyType::Coins;
    int CurrencyAmount = 0;
};
