#pragma once

#include "frame/save/ScrollType.h"

// Scrolls of one kind won on a wheel.
class ScrollsRewardData {
public:
    ::ScrollType ScrollType = ::ScrollType::None;
    int Amount = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ScrollType", &ScrollsRewardData::ScrollType);
        field("Amount", &ScrollsRewardData::Amount);
    }
};
