/*
 * Puts up a newly built dialog at each call. Nothing here checks whether one was shown before, so
 * that decision rests with the caller.
 */
#include "services/rateus/AndroidCustomRatePopupProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/rateus/CustomRatePopupUI.h"

namespace Nordvik::Features::RatePopup {

void AndroidCustomRatePopupProvider::ShowRatePopup() {
    CustomRatePopupUI* dialog = CustomRatePopupUI::Instantiate();
    eng::SceneManager::DontDestroyOnLoad(&dialog->GetGameObject());
}

}  // namespace Nordvik::Features::RatePopup
