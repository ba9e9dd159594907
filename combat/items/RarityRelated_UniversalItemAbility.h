/*
 * Pairs an ability with a rarity threshold; it only stores the threshold, and comparing an item's
 * rarity with it is left to the reader of this data.
 */
#pragma once

#include <memory>

#include "combat/items/UniversalItemAbility.h"
#include "frame/save/RarityType.h"

// An item ability and the lowest rarity on which it works.
class RarityRelated_UniversalItemAbility {
public:
    RarityType StartUseFromThisRarity = RarityType::Common;
    // The leading :: is needed because the member has the same name as its type.
    std::shared_ptr<::UniversalItemAbility> UniversalItemAbility = std::make_shared<::UniversalItemAbility>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("StartUseFromThisRarity", &RarityRelated_UniversalItemAbility::StartUseFromThisRarity);
        field("UniversalItemAbility", &RarityRelated_UniversalItemAbility::UniversalItemAbility);
    }
};
