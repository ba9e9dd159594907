#pragma once

#include "services/rateus/IRatePopupProvider.h"

namespace Nordvik::Features::RatePopup {

// Opens the module's own five-star dialog, kept across scene loads until it hides.
class AndroidCustomRatePopupProvider : public IRatePopupProvider {
public:
    void ShowRatePopup() override;
};

}  // namespace Nordvik::Features::RatePopup
