/*
 * Shows a currency amount as compact text, 1500 as "1.5K", and passes button clicks on with the
 * widget's currency type.
 */
#include "menu/topbar/CurrencyWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/topbar/TextFormatExtensions.h"

void CurrencyWidget::Initialize(int amountOfCurrency) {
    if (eng::Label* label = _currencyAmountLabel.Get())
        label->SetText(TextFormatExtensions::ToMetricNumeral(amountOfCurrency));
    if (eng::Button* button = _widgetButton.Get()) {
        // TopMenuPanel calls Initialize on each currency change; without this, clicks would be
        // reported repeatedly.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener(eng::Delegate<>(this, &CurrencyWidget::RaiseClick));
    }
}

void CurrencyWidget::RaiseClick() {
    OnWidgetClick.Invoke(_currencyType);
}
