#pragma once

#include "frame/save/ScrollType.h"

// Scrolls of one kind won on a wheel.
class ScrollsRewardData {
public:
    ::ScrollType ScrollType = ::ScrollType::None;
    int Amount = 0;
};
