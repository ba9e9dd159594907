/*
 * Fills a scroll widget with a kind's icon and count, and passes clicks on its button to
 * OnWidgetClicked.
 */
#include "menu/inventory/MaterialItemWidget.h"

#include <string>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"

void MaterialItemWidget::Initialize(::ScrollType scrollType, int amount) {
    _scrollType = scrollType;
    const auto& scrolls = CharacterSelectionTabConfigsHelper::Instance()->ScrollConfigsCollection();
    // A kind without configuration keeps the template's icon; the rest of the widget still works.
    const auto config = scrolls ? scrolls->GetScrollIconByType(scrollType) : nullptr;
    if (config && _scrollIcon) _scrollIcon->SetSprite(config->ScrollIcon);
    if (_widgetButton) {
        // Initialize may run again on the same widget; without clearing, one click would raise the
        // event several times.
        _widgetButton->RemoveAllListeners();
        _widgetButton->AddListener(eng::Delegate<>(this, &MaterialItemWidget::DetectClickOnWidget));
    }
    if (_amountLabel) _amountLabel->SetText("x" + std::to_string(amount));
    // An amount of 1 still writes "x1" but hides the badge, and 2 shows it.
    if (_amountBackground) _amountBackground->SetActive(amount > 1);
}
