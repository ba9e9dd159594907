/*
 * Describes a prize source as a type tag beside one list per form of reward, all of them present
 * whatever the tag says. A visitor passed to DescribeFields receives each field's name with its
 * member pointer.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/wheels/ScrollsRewardData.h"
#include "frame/save/AbilityCardType.h"
#include "frame/save/ItemType.h"
#include "services/analytics/WheelPrizeType.h"

// One prize source of a wheel; only the list of its own prize type is read.
class FortuneWheelRewardConfig {
public:
    ::WheelPrizeType WheelPrizeType = ::WheelPrizeType::Money;
    std::vector<int> MoneyRewards;
    std::vector<AbilityCardType> AbilitiesRewards;
    // The leading :: names the global type, which the member of the same name would otherwise
    // hide.
    std::vector<std::shared_ptr<::ScrollsRewardData>> ScrollsRewardData;
    std::vector<ItemType> ItemsToDrop;

    // A field added to the class must also be listed here, or visitors will not see it.
    template <typename F>
    static void DescribeFields(F& field) {
        field("WheelPrizeType", &FortuneWheelRewardConfig::WheelPrizeType);
        field("MoneyRewards", &FortuneWheelRewardConfig::MoneyRewards);
        field("AbilitiesRewards", &FortuneWheelRewardConfig::AbilitiesRewards);
        field("ScrollsRewardData", &FortuneWheelRewardConfig::ScrollsRewardData);
        field("ItemsToDrop", &FortuneWheelRewardConfig::ItemsToDrop);
    }
};
