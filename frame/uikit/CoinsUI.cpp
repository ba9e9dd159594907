/*
 * Writes the coin count once in Init and again on each currency event; without a label or a
 * controller the text stays as it is.
 */
#include "frame/uikit/CoinsUI.h"

#include <string>

#include "frame/progress/GameResourcesController.h"

void CoinsUI::Init() {
    if (hideOnInit) HideInstant();
    SetCoinsText();
    if (_resourcesController)
        _resourcesController->OnCurrenciesUpdated.AddListener(eng::Delegate<>(this, &CoinsUI::SetCoinsText));
}

void CoinsUI::SetCoinsText() {
    if (coinsText && _resourcesController) coinsText->SetText(std::to_string(_resourcesController->Coins()));
}
