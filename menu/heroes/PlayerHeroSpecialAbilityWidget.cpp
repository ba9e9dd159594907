/*
 * Shows or hides a hero's starting ability and, when the ability has a card tree, takes the icon
 * from the first card of that tree.
 */
#include "menu/heroes/PlayerHeroSpecialAbilityWidget.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"

void PlayerHeroSpecialAbilityWidget::Initialize(const std::shared_ptr<AbilityInPocketData>& ability) {
    if (!ability || ability->AbilityType == AbilityCardType::None) {
        UpdateContainerStatus(false);
        return;
    }
    UpdateContainerStatus(true);
    const auto& trees = CharacterSelectionTabConfigsHelper::Instance()->AbilitiesTrees();
    const AbilityTree_Config* tree = trees ? trees->GetAbilityTreeByType(ability->AbilityType) : nullptr;
    // front() on an empty tree would be undefined, so this return must come first.
    if (tree == nullptr || tree->AbilityCardTree.empty()) return;
    if (_abilityIcon) _abilityIcon->SetSprite(tree->AbilityCardTree.front().CardIcon);
}
