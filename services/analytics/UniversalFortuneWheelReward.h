#pragma once

#include <string>

#include "frame/save/AbilityInPocketData.h"
#include "frame/save/ScrollPrice.h"
#include "frame/save/UniversalItemInPocket.h"
#include "services/analytics/WheelPrizeType.h"

// The prize of a fortune-wheel sector. It has no text form of its own: its text is its type name.
class UniversalFortuneWheelReward {
public:
    ::WheelPrizeType WheelPrizeType = ::WheelPrizeType::Money;
    int CoinsReward = 0;
    AbilityInPocketData AbilityRewardData;
    ScrollPrice ScrollReward;
    UniversalItemInPocket ItemReward;

    std::string ToString() const { return "UniversalFortuneWheelReward"; }
};
