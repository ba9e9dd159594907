#pragma once

#include <memory>

#include "engine/event/Action.h"
#include "services/rateus/IRatePopupProvider.h"

namespace Nordvik::Features::RatePopup {

// The rate-us flag in the preferences, and the module's own prompt behind a provider.
class RatePopupController {
public:
    static constexpr const char* RatePopupShownKey = "RatePopupShown";
    static inline eng::Action<> OnRatePopupShown;
    static inline std::shared_ptr<IRatePopupProvider> ratePopupProvider;

    // After the first scene has loaded.
    static void Initialize();
    static bool IsRatePopupShown();
    static bool CanShowRateUsPopUp();
    static void UpdateDataThatRateUsWasShown();
    static void ShowRatePopup();
};

}  // namespace Nordvik::Features::RatePopup
