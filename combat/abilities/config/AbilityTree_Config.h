#pragma once

#include <vector>

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "frame/save/AbilityCardType.h"

// The cards of one ability kind; entry i is the card of level i.
class AbilityTree_Config {
public:
    AbilityCardType AbilityType = AbilityCardType::None;
    std::vector<AbilityInfoConfig> AbilityCardTree;

    template <typename F>
    static void DescribeFields(F& field) {
        field("AbilityType", &AbilityTree_Config::AbilityType);
        field("AbilityCardTree", &AbilityTree_Config::AbilityCardTree);
    }
};
