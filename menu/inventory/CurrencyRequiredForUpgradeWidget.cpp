/*
 * Shows an upgrade's price with its currency icon and colours it by comparing it with the amount
 * held in the save. Each call then restarts the content fitter after a yield.
 */
#include "menu/inventory/CurrencyRequiredForUpgradeWidget.h"

#include "engine/async/TaskWaits.h"
#include "frame/save/GameSaveDataHelper.h"
#include "menu/topbar/TextFormatExtensions.h"

void CurrencyRequiredForUpgradeWidget::InitalizeWithPrice(const std::shared_ptr<CurrencyPrice>& price) {
    // Stays 0 for a null price or another currency. A null price thus compares 0 < 0 and shows 0
    // in the ENOUGH colour, while the icon is left as it was.
    int held = 0;
    const int amount = price ? price->CurrencyAmount : 0;
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (price && price->CurrencyType == CurrencyType::Coins) {
        held = save != nullptr ? save->GetCoinsAmount() : 0;
        if (_currencyImage) _currencyImage->SetSprite(_coinsIcon);
    } else if (price && price->CurrencyType == CurrencyType::Crystals) {
        held = save != nullptr ? save->GetCrystalsAmount() : 0;
        if (_currencyImage) _currencyImage->SetSprite(_crystalsIcon);
    }
    if (_currencyLabel) {
        if (_referenceLabel) _currencyLabel->SetMaxFontSize(_referenceLabel->GetFontSize());
        _currencyLabel->SetText(TextFormatExtensions::ToMetricNumeral(amount));
        _currencyLabel->SetColor(held < amount ? TOO_LITTLE : ENOUGH);
    }
    Kostul().Forget();
}

eng::Task<> CurrencyRequiredForUpgradeWidget::Kostul() {
    // The widget can be destroyed during the yield; the reference can be tested afterwards, a raw
    // this cannot.
    eng::Ref<CurrencyRequiredForUpgradeWidget> self(this);
    co_await eng::Yield();
    if (!self || !_contentFitter) co_return;
    _contentFitter->SetEnabled(false);
    _contentFitter->SetEnabled(true);
}
