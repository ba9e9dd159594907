#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/CurrencyType.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

// A currency counter of the top bar: the amount in compact form; a click reports the currency.
class CurrencyWidget : public eng::Component {
public:
    eng::Ref<eng::Button> _widgetButton;
    eng::Ref<eng::Label> _currencyAmountLabel;
    CurrencyType _currencyType = CurrencyType::Coins;
    eng::Event<CurrencyType> OnWidgetClick;

    // Shows `amountOfCurrency` and rewires the click.
    void Initialize(int amountOfCurrency);

private:
    void RaiseClick();
};
