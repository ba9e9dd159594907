#pragma once

#include <memory>

#include "frame/save/RarityType.h"
#include "combat/items/UniversalItemAbility.h"

// An item ability and the lowest rarity on which it works.
class RarityRelated_UniversalItemAbility {
public:
    RarityType StartUseFromThisRarity = RarityType::Common;
    std::shared_ptr<::UniversalItemAbility> UniversalItemAbility = std::make_shared<::UniversalItemAbility>();
};
