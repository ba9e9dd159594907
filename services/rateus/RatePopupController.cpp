/*
 * Lets the rating prompt appear once by means of a stored flag, and passes the request to a
 * provider. Initialize has to run first, as ShowRatePopup does nothing without a provider.
 */
#include "services/rateus/RatePopupController.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "services/rateus/AndroidCustomRatePopupProvider.h"

namespace Nordvik::Features::RatePopup {

void RatePopupController::Initialize() {
    ratePopupProvider = std::make_shared<AndroidCustomRatePopupProvider>();
}

bool RatePopupController::IsRatePopupShown() {
    return eng::Preferences::GetInt(RatePopupShownKey, 0) == 1;
}

bool RatePopupController::CanShowRateUsPopUp() {
    return !IsRatePopupShown();
}

// Sets the flag without raising OnRatePopupShown, so listeners already waiting are not told.
void RatePopupController::UpdateDataThatRateUsWasShown() {
    eng::Preferences::SetInt(RatePopupShownKey, 1);
    eng::Preferences::Save();
}

void RatePopupController::ShowRatePopup() {
    if (!ratePopupProvider || IsRatePopupShown()) return;
    eng::Log::Info("RatePopup: Showing Rate Popup window...");
    ratePopupProvider->ShowRatePopup();
    // Saved whatever the player goes on to answer, and before the event, so listeners already read
    // the prompt as shown.
    eng::Preferences::SetInt(RatePopupShownKey, 1);
    eng::Preferences::Save();
    if (!OnRatePopupShown.IsEmpty()) OnRatePopupShown.Invoke();
}

}  // namespace Nordvik::Features::RatePopup
