#pragma once

#include <vector>

#include "frame/save/AbilityCardType.h"
#include "combat/abilities/config/AbilityInfoConfig.h"

// The cards of one ability kind; entry i is the card of level i.
class AbilityTree_Config {
public:
    AbilityCardType AbilityType = AbilityCardType::None;
    std::vector<AbilityInfoConfig> AbilityCardTree;
};
