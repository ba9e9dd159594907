#pragma once

namespace Nordvik::Features::RatePopup {

// Opens the rating request.
class IRatePopupProvider {
public:
    virtual ~IRatePopupProvider() = default;
    virtual void ShowRatePopup() = 0;
};

}  // namespace Nordvik::Features::RatePopup
