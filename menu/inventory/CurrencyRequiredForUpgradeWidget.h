#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/CurrencyPrice.h"

// The currency part of an upgrade's price: the currency's icon and the price, red while it is not affordable.
class CurrencyRequiredForUpgradeWidget : public eng::Component {
public:
    eng::Ref<eng::Image> _currencyImage;
    eng::Ref<eng::Label> _currencyLabel;
    std::string _coinsIcon = "Coin";
    std::string _crystalsIcon = "Crystal";
    eng::Ref<eng::ContentSizeFitter> _contentFitter;
    eng::Ref<eng::Label> _referenceLabel;  // its font size caps the price's

    static constexpr glm::vec4 ENOUGH{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 TOO_LITTLE{1.0f, 0.0f, 0.0f, 1.0f};

    void InitalizeWithPrice(const std::shared_ptr<CurrencyPrice>& price);

private:
    eng::Task<> Kostul();
};
