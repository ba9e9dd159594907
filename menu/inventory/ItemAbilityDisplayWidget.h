#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "combat/items/RarityRelated_UniversalItemAbility.h"
#include "combat/items/ResultItemInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/UniversalItemInPocket.h"

// One ability row of the item pop-up: name, rarity mark, lock and the value it gives the item's level.
class ItemAbilityDisplayWidget : public eng::Component {
public:
    static constexpr glm::vec4 NAME_LOCKED{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 NAME_OPEN{1.0f, 1.0f, 1.0f, 1.0f};

    eng::Ref<eng::GameObject> _contentContainer;
    eng::Ref<eng::Image> _rarityIndicator;
    eng::Ref<eng::GameObject> _lockIconOnRarity;
    eng::Ref<eng::Label> _itemAbilityNameLabel;
    eng::Ref<eng::Label> _incomeLabel;
    glm::vec4 _incomeColor_Active{0.45f, 0.95f, 0.45f, 1.0f};
    glm::vec4 _incomeColor_Passive{0.55f, 0.55f, 0.6f, 1.0f};

    void Initalize(std::shared_ptr<RarityRelated_UniversalItemAbility> ability,
                   std::shared_ptr<UniversalItemInPocket> item);
    void Hide();
    void InitializeRarity(RarityType rarity);
    void FormatAbilityIncomeLabel();
    // "+" and the added value in its shortest form, or the factor's excess in whole percent toward zero.
    static std::string FormatIncome(const ResultItemInfo& income);

private:
    std::shared_ptr<RarityRelated_UniversalItemAbility> _abilityData;
    std::shared_ptr<UniversalItemInPocket> _thisItem;
};
