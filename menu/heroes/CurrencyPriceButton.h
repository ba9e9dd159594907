/*
 * Shows a price by writing its amount into a label and picking one of two sprite names by
 * currency; press handling is left to the BasicButton base.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/widgets/BasicButton.h"

// A button that shows a price: the amount and the currency's icon.
class CurrencyPriceButton : public BasicButton {
public:
    eng::Ref<eng::Image> _currencyImage;
    eng::Ref<eng::Label> _currencyLabel;
    std::string _coinsIcon = "Coin";
    std::string _crystalsIcon = "Crystal";

    // May be called again for another price. A null price leaves the button as it was, the label
    // and the image are each optional, and a currency other than the two handled keeps the sprite
    // already set.
    void InitalizeWithPrice(const std::shared_ptr<CurrencyPrice>& price) {
        if (!price) return;
        if (_currencyLabel) _currencyLabel->SetText(std::to_string(price->CurrencyAmount));
        if (!_currencyImage) return;
        if (price->CurrencyType == CurrencyType::Coins)
            _currencyImage->SetSprite(_coinsIcon);
        else if (price->CurrencyType == CurrencyType::Crystals)
            _currencyImage->SetSprite(_crystalsIcon);
    }
};
