/*
 * Lays out one card per configured hero in a single row and keeps track of the highlighted one.
 * Initialize discards the old cards, scales and places new ones, and listens to their clicks. A
 * click moves the highlight and is then reported through OnWidgetPreviewClicked; Initialize itself
 * reports nothing.
 */
#include "menu/heroes/HeroPreviewCardsArea.h"

#include <vector>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

void HeroPreviewCardsArea::Initialize(HeroType selected) {
    if (!_previewParent) return;
    // Runs backwards because detaching a child shrinks the list and would shift the indices still
    // to come.
    for (std::size_t i = _previewParent->ChildCount(); i-- > 0;) {
        eng::GameObject& child = _previewParent->GetChild(i)->GetGameObject();
        child.SetActive(false);
        // Detached before Destroy, so the row is already empty when the new cards are added.
        child.GetTransform().SetParent(nullptr, false);
        eng::Destroy(&child);
    }
    _selectedWidget = nullptr;
    const auto& heroes = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    if (!heroes || !_heroPreviewCard) return;
    const std::vector<HeroType> types = heroes->GetAllSupportedHeroTypes();
    // The cards share the row's width.
    const float count = static_cast<float>(types.size());
    // Sizes come from the layout: a screen built this frame has not had its first layout yet.
    eng::Canvas::ForceUpdateCanvases();
    const float width = _previewParent->GetSize().x;
    // Five cards in a 960 wide row with spacing 16 get (960 - 4 * 16) / 5 = 179.2 units each. An
    // empty hero list gives 0 instead of a division by zero.
    const float cardWidth = count > 0 ? (width - _cardSpacing * (count - 1.0f)) / count : 0.0f;
    for (std::size_t i = 0; i < types.size(); ++i) {
        HeroPreviewCard* card = _heroPreviewCard(*_previewParent);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(&card->GetTransform())) {
            const glm::vec2 size = rect->GetSizeDelta();
            // Cards only shrink: at 179.2 units a 190 wide card is scaled to about 0.94, while a
            // wider share keeps it at 1.
            const float scale = size.x > 0.0f ? std::min(1.0f, cardWidth / size.x) : 1.0f;
            rect->SetLocalScale(glm::vec3(scale, scale, 1.0f));
            // Positions count from the row's centre. In the same example the first card is centred
            // at -480 + 89.6 = -390.4 and each next one 195.2 further right.
            rect->SetAnchoredPosition(
                {-width * 0.5f + cardWidth * 0.5f + static_cast<float>(i) * (cardWidth + _cardSpacing),
                 0.0f});
        }
        card->Initialize(types[i]);
        card->OnWidgetClicked.RemoveAllListeners();
        card->OnWidgetClicked.AddListener(
            eng::Delegate<HeroPreviewCard*>(this, &HeroPreviewCardsArea::DetetctClickOnHeroPreviewWidget));
        if (types[i] == selected) _selectedWidget = card;
    }
    // Done after the loop because Initialize of a card clears its outline. If `selected` is not
    // configured, no card is highlighted.
    if (_selectedWidget) _selectedWidget->MakeThisWidgetSelected();
}

void HeroPreviewCardsArea::DetetctClickOnHeroPreviewWidget(HeroPreviewCard* card) {
    if (card == _selectedWidget.Get()) {
        eng::Log::Info("[###] SKIP CLICK ON SAME SELECTED WIDGET");
        return;
    }
    // The old highlight goes first, so at most one card is outlined when listeners hear of the new
    // one.
    if (_selectedWidget) _selectedWidget->MakeThisWidgetNotSelected();
    _selectedWidget = card;
    if (card != nullptr) card->MakeThisWidgetSelected();
    OnWidgetPreviewClicked.Invoke(card);
}
