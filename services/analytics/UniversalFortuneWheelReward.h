#pragma once

#include <memory>
#include <string>

#include "frame/save/AbilityInPocketData.h"
#include "frame/save/ScrollsRewardData.h"
#include "frame/save/UniversalItemInPocket.h"
#include "services/analytics/WheelPrizeType.h"

// The prize of a fortune-wheel sector. Prizes are told apart by identity (hold them by shared_ptr), so two
// sectors with equal contents stay two prizes. It has no text form of its own: its text is its type name.
class UniversalFortuneWheelReward {
public:
    ::WheelPrizeType WheelPrizeType = ::WheelPrizeType::Money;
    int CoinsReward = 0;                                // Money only
    AbilityInPocketData AbilityRewardData;              // Ability only
    std::shared_ptr<ScrollsRewardData> ScrollReward;    // Material only: the wheel configuration's record
    std::shared_ptr<UniversalItemInPocket> ItemReward;  // Item only: drawn for this wheel

    std::string ToString() const { return "UniversalFortuneWheelReward"; }
};
