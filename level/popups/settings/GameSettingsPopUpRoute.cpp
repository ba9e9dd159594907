/*
 * Runs one opening of the settings pop-up: shows it, turns its events into actions and tells the
 * opener how it ended. StartRoute fills and shows the pop-up, then connects the listeners, and
 * from there control comes back through the Detect and Handle methods. Closing waits for the hide
 * to finish before reporting false, while a confirmed leave reports true at once and hides
 * nothing. The listeners and the closing coroutine can run after the route is gone, so they test a
 * weak copy of its life token before using it.
 */
#include "level/popups/settings/GameSettingsPopUpRoute.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sdk/ExternalUrl.h"
#include "frame/audio/AudioManager.h"
#include "frame/logging/CustomLogger.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "services/publisher/VorlandSDK.h"
#include "services/rateus/CustomRatePopupUI.h"

using Vorland::SabelSDK::VorlandSDK;

namespace {

const char* StatusName(ButtonStatus status) {
    switch (status) {
        case ButtonStatus::Active:
            return "Active";
        case ButtonStatus::Passive:
            return "Passive";
        default:
            return "None";
    }
}

// A route may go before its pop-up: its listeners then do nothing.
template <typename F>
auto Guarded(const std::shared_ptr<char>& life, F call) {
    // Holds the token weakly, because a strong copy kept in the pop-up's events would keep it
    // alive after the route and the test would pass with a dangling this. The generic arguments
    // let one wrapper serve both the plain events and those carrying a ButtonStatus.
    return [alive = std::weak_ptr<char>(life), call](auto... args) {
        if (!alive.expired()) call(args...);
    };
}

}  // namespace

void GameSettingsPopUpRoute::StartRoute(const std::vector<AbilityInPocketData>& playerAbilities,
                                        const AbilitiesTreesConfig* abilitiesData) {
    // Without a pop-up nothing is shown or connected, so the opener gets no callback from this
    // opening.
    if (!_popUp) return;
    _popUp->Initialize(playerAbilities, abilitiesData);
    _popUp->AnimatePopUpShow().Forget();

    // The same pop-up can be opened again by another route. Clearing first keeps one click from
    // running the handlers of an earlier opening as well.
    _popUp->OnCloseClick.RemoveAllListeners();
    _popUp->OnReturnHomeClick.RemoveAllListeners();
    _popUp->OnRateUsClick.RemoveAllListeners();
    _popUp->OnPrivacyPolicyClick.RemoveAllListeners();

    // The pop-up outlives the route's opening; the route's listeners die with the pop-up.
    GameSettingsPopUp& popUp = *_popUp;
    popUp.OnCloseClick.AddListener(popUp, Guarded(_life, [this] { DetectClosePopUpClick().Forget(); }));
    popUp.OnReturnHomeClick.AddListener(popUp, Guarded(_life, [this] { DetectHomeButtonClick(); }));
    popUp.OnRateUsClick.AddListener(popUp, Guarded(_life, [this] { DetectClickRateUs(); }));
    popUp.OnPrivacyPolicyClick.AddListener(popUp, Guarded(_life, [this] { DetectClickPrivacyPolicy(); }));
    popUp.OnButtonTriggered_Vibrations.AddListener(
        popUp, Guarded(_life, [this](ButtonStatus s) { HandleUpdateOfVibrations(s); }));
    popUp.OnButtonTriggered_Sounds.AddListener(
        popUp, Guarded(_life, [this](ButtonStatus s) { HandleUpdateOfSounds(s); }));
    popUp.OnButtonTriggered_Music.AddListener(
        popUp, Guarded(_life, [this](ButtonStatus s) { HandleUpdateOfMusic(s); }));
}

void GameSettingsPopUpRoute::DetectHomeButtonClick() {
    if (!_popUp) return;
    _popUp->InitializeEnsureLevelLeavePopUp();
    GameSettingsPopUp& popUp = *_popUp;
    // These listeners are added on the home click and not in StartRoute, after the confirmation
    // has been initialized for this showing. A confirmed leave only reports true; an abort hides
    // the confirmation and leaves the settings open.
    popUp.OnConfirmLeave_Executed.AddListener(
        popUp, Guarded(_life, [this] { CallbackTryToQuitLevel.Invoke(true); }));
    popUp.OnAbortLeave_Executed.AddListener(popUp, Guarded(_life, [this] { DetectHideEnsureLeavePopUp(); }));
    popUp.AnimateEnsureLeaveLevelPopUp_Show();
}

void GameSettingsPopUpRoute::DetectHideEnsureLeavePopUp() {
    if (_popUp) _popUp->AnimateEnsureLeaveLevelPopUp_HideAsync().Forget();
}

eng::Task<> GameSettingsPopUpRoute::DetectClosePopUpClick() {
    if (!_popUp) co_return;
    // Local copies live in the coroutine frame, so after the wait the code can check the pop-up
    // and the route without reading members of a route that may be destroyed.
    eng::Ref<GameSettingsPopUp> popUp = _popUp;
    std::weak_ptr<char> alive = _life;
    // The wait is created before the hide starts, since the hide is what leads to the event it
    // waits for.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(popUp->OnPopUpClosed);
    popUp->AnimatePopUpHide();
    co_await closed;
    // The pop-up may have been destroyed during the wait. It is switched off and reset before the
    // callback, so the opener finds it already put away.
    if (popUp) {
        popUp->GetGameObject().SetActive(false);
        popUp->EnsurePopUpReset();
    }
    if (!alive.expired()) CallbackTryToQuitLevel.Invoke(false);
}

void GameSettingsPopUpRoute::DetectClickRateUs() {
    CustomLogger::LogUI("RATE US CLICK");
    eng::ExternalUrl::Open(Nordvik::Features::RatePopup::CustomRatePopupUI::StorePageUrl());
}

void GameSettingsPopUpRoute::DetectClickPrivacyPolicy() {
    CustomLogger::LogUI("PRIVACY POLICY CLICK");
    if (VorlandSDK::Privacy()) VorlandSDK::Privacy()->ShowPrivacyForm(nullptr);
}

void GameSettingsPopUpRoute::HandleUpdateOfVibrations(ButtonStatus newStatus) {
    CustomLogger::LogUI(std::string("NOW VIBRATIONS: ") + StatusName(newStatus));
}

void GameSettingsPopUpRoute::HandleUpdateOfSounds(ButtonStatus newStatus) {
    // Any status but Passive counts as on, so None leaves the sounds on just as Active does. The
    // music handler follows the same rule.
    if (AudioManager* audio = AudioManager::Instance())
        audio->UpdateStatus_Sounds(newStatus != ButtonStatus::Passive);
}

void GameSettingsPopUpRoute::HandleUpdateOfMusic(ButtonStatus newStatus) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->UpdateStatus_Music(newStatus != ButtonStatus::Passive);
}
