#pragma once

#include "frame/save/ScrollType.h"

// A price (or an income) in scrolls of one kind.
class ScrollPrice {
public:
    ScrollType ScrollToUpgrade = ScrollType::None;
    int Amount = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ScrollToUpgrade", &ScrollPrice::ScrollToUpgrade);
        field("Amount", &ScrollPrice::Amount);
    }
};
