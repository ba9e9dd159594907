/*
 * Pairs a currency kind with an amount, 0 coins by default, and lists both fields by name for a
 * serialiser.
 */
#pragma once

#include "frame/save/CurrencyType.h"

// A price in one currency.
class CurrencyPrice {
public:
    ::CurrencyType CurrencyType = ::CurrencyType::Coins;
    int CurrencyAmount = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("CurrencyType", &CurrencyPrice::CurrencyType);
        field("CurrencyAmount", &CurrencyPrice::CurrencyAmount);
    }
};
