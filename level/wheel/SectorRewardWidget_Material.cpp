/*
 * Shows a scroll prize by kind and amount. A kind without configuration keeps the previous icon,
 * while the amount is still updated.
 */
#include "level/wheel/SectorRewardWidget_Material.h"

#include <string>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/GameObject.h"
#include "level/wheel/PrizeBounce.h"

void SectorRewardWidget_Material::Initialize(const ScrollPrice& scrolls) {
    const auto& collection = CharacterSelectionTabConfigsHelper::Instance()->ScrollConfigsCollection();
    const std::shared_ptr<ScrollConfig> scroll =
        collection != nullptr ? collection->GetScrollIconByType(scrolls.ScrollToUpgrade) : nullptr;
    if (scroll != nullptr && _scrollIcon) _scrollIcon->SetSprite(scroll->ScrollIcon);
    // A single scroll shows no count: Amount 1 switches the holder off, Amount 3 switches it on
    // with "x3".
    if (_scrollAmountHolder) _scrollAmountHolder->SetActive(scrolls.Amount > 1);
    if (_scrollsAmountLabel) _scrollsAmountLabel->SetText("x" + std::to_string(scrolls.Amount));
}

void SectorRewardWidget_Material::Bounce() {
    if (content) PrizeBounce::Bounce(*content, shiny.Get());
}
