#pragma once

#include "frame/save/ScrollType.h"

// A price (or an income) in scrolls of one kind.
class ScrollPrice {
public:
    ScrollType ScrollToUpgrade = ScrollType::None;
    int Amount = 0;
};
