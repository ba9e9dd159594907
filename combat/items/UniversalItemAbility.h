#pragma once

#include <memory>

#include "combat/items/ItemAbilityModifierData.h"
#include "combat/items/ItemAbilityType.h"
#include "combat/items/ResultItemInfo.h"
#include "frame/save/AbilityCardType.h"
#include "frame/save/RarityType.h"

// An item ability: what it changes and by how much per rarity.
class UniversalItemAbility {
public:
    ::ItemAbilityType ItemAbilityType = ::ItemAbilityType::None;
    bool NeedMultiplyWithOriginalValue = false;  // scales the stat instead of adding to it
    bool IsItemLevelRelated = false;             // grows with the item's level
    std::shared_ptr<ItemAbilityModifierData> ModifierData = std::make_shared<ItemAbilityModifierData>();
    AbilityCardType AbilityType = AbilityCardType::None;  // the hero ability a PlayerUpgrade improves

    // The contribution of this ability on an item of `rarityType` at `itemLevel`; zeros (logged) when
    // the ability has no modifier for that rarity.
    ResultItemInfo TESTER(int itemLevel, RarityType rarityType) const;

    bool ShowNeedMultiplyWithOriginalValue() const { return ItemAbilityType != ::ItemAbilityType::None; }

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemAbilityType", &UniversalItemAbility::ItemAbilityType);
        field("NeedMultiplyWithOriginalValue", &UniversalItemAbility::NeedMultiplyWithOriginalValue);
        field("IsItemLevelRelated", &UniversalItemAbility::IsItemLevelRelated);
        field("ModifierData", &UniversalItemAbility::ModifierData);
        field("AbilityType", &UniversalItemAbility::AbilityType);
    }
};
