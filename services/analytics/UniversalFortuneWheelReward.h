#pragma once

#include <string>

#include "frame/save/AbilityInPocketData.h"
#include "frame/save/ScrollPrice.h"
#include "frame/save/UniversalItemInPocket.h"

// What one sector of a fortune wheel gives.
enum class WheelPrizeType { Coins = 0, Ability = 1, Scroll = 2, Item = 3 };

// The prize of a fortune-wheel sector. It has no text form of its own: its text is its type name.
class UniversalFortuneWheelReward {
public:
    ::WheelPrizeType WheelPrizeType = ::WheelPrizeType::Coins;
    int CoinsReward = 0;
    AbilityInPocketData AbilityRewardData;
    ScrollPrice ScrollReward;
    UniversalItemInPocket ItemReward;

    std::string ToString() const { return "UniversalFortuneWheelReward"; }
};
