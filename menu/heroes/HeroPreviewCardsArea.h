#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "frame/save/HeroType.h"
#include "menu/heroes/HeroPreviewCard.h"

// The row of hero cards, one per configured hero in configuration order, with one card highlighted.
class HeroPreviewCardsArea : public eng::Component {
public:
    std::function<HeroPreviewCard*(eng::Transform& parent)> _heroPreviewCard;
    eng::Ref<eng::RectTransform> _previewParent;
    float _cardSpacing = 16.0f;

    eng::Event<HeroPreviewCard*> OnWidgetPreviewClicked;

    // Rebuilds the cards; the card of `selected` is highlighted.
    void Initialize(HeroType selected);
    void DetetctClickOnHeroPreviewWidget(HeroPreviewCard* card);

    HeroPreviewCard* SelectedWidget() const { return _selectedWidget.Get(); }

private:
    eng::Ref<HeroPreviewCard> _selectedWidget;
};
