/*
 * Turns the settings screen's buttons and switches into events, lists the player's abilities and
 * runs the nested leave confirmation. Initialize wires the widgets and clears the outward events,
 * so an owner has to subscribe after it. The confirmation is prepared separately:
 * InitializeEnsureLevelLeavePopUp comes first, then the show call, and the hide call can be
 * awaited until it has closed.
 */
#include "level/popups/settings/GameSettingsPopUp.h"

#include "engine/core/GameObject.h"
#include "frame/audio/AudioManager.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;

void GameSettingsPopUp::Initialize(const std::vector<AbilityInPocketData>& playerAbilities,
                                   const AbilitiesTreesConfig* abilitiesContainer) {
    // A confirmation left open by an earlier showing must not cover the fresh screen.
    EnsurePopUpHidden_EnsureLevelLeavePopUp();

    if (_homeButton) {
        _homeButton->RemoveAllListeners();
        _homeButton->AddListener(eng::Delegate<>(*this, [this] { OnReturnHomeClick.Invoke(); }));
    }
    if (_closeButton) {
        _closeButton->RemoveAllListeners();
        _closeButton->AddListener(eng::Delegate<>(*this, [this] { OnCloseClick.Invoke(); }));
    }
    // Clearing after the wiring does no harm: the button listeners invoke these events at press
    // time, so just the outside subscribers are dropped.
    OnCloseClick.RemoveAllListeners();
    OnReturnHomeClick.RemoveAllListeners();

    // Holds the target event by reference. That works because the targets are members of this
    // pop-up, to which the delegate is bound as well.
    auto forward = [this](eng::Event<ButtonStatus>& to) {
        return eng::Delegate<ButtonStatus>(*this, [&to](ButtonStatus status) { to.Invoke(status); });
    };
    // The vibration switch opens on whatever was chosen before: nothing stores it.
    if (_vibrationsButton) {
        _vibrationsButton->Initialize(true);
        _vibrationsButton->OnStatusUpdated.AddListener(forward(OnButtonTriggered_Vibrations));
    }
    AudioManager* audio = AudioManager::Instance();
    if (_soundsButton) {
        // Without an audio manager the switch opens as on.
        _soundsButton->Initialize(audio ? audio->IsSoundsOn() : true);
        _soundsButton->OnStatusUpdated.AddListener(forward(OnButtonTriggered_Sounds));
    }
    if (_musicButton) {
        _musicButton->Initialize(audio ? audio->IsMusicOn() : true);
        _musicButton->OnStatusUpdated.AddListener(forward(OnButtonTriggered_Music));
    }
    OnButtonTriggered_Vibrations.RemoveAllListeners();
    OnButtonTriggered_Sounds.RemoveAllListeners();
    OnButtonTriggered_Music.RemoveAllListeners();
    OnRateUsClick.RemoveAllListeners();

    if (_rateUsButton) {
        _rateUsButton->RemoveAllListeners();
        _rateUsButton->AddListener(eng::Delegate<>(*this, [this] { OnRateUsClick.Invoke(); }));
    }
    if (_privacyPolicyButton) {
        _privacyPolicyButton->RemoveAllListeners();
        _privacyPolicyButton->AddListener(eng::Delegate<>(*this, [this] { OnPrivacyPolicyClick.Invoke(); }));
        // The privacy service is checked for null before it is asked; with no service or no policy
        // for the country, the button is hidden.
        const bool hasPolicy = VorlandSDK::Privacy() && VorlandSDK::Privacy()->CountryHasPolicy();
        _privacyPolicyButton->GetGameObject().SetActive(hasPolicy);
    }

    InitializePlayerAbilities(playerAbilities, abilitiesContainer);
}

void GameSettingsPopUp::InitializePlayerAbilities(const std::vector<AbilityInPocketData>& playerAbilities,
                                                  const AbilitiesTreesConfig* abilitiesContainer) {
    // Widgets of an earlier call go first, otherwise the list would grow with each showing. This
    // also happens when the parent or prefab is missing, which then leaves the list empty.
    for (auto& entry : _abilitiesDisplaying)
        if (entry) eng::Object::Destroy(&entry->GetGameObject());
    _abilitiesDisplaying = {};
    if (!_abilitiesParent || !_abilityWidget_Display_Prefab) return;
    for (const AbilityInPocketData& ability : playerAbilities) {
        if (ability.AbilityType == AbilityCardType::None) continue;
        AbilityWidget_Display* entry = _abilityWidget_Display_Prefab(*_abilitiesParent);
        if (!entry) continue;
        // Without the trees the widget still appears, with the icon and label its prefab gave it.
        if (abilitiesContainer) entry->Initialize(ability, *abilitiesContainer);
        _abilitiesDisplaying.emplace_back(entry);
    }
}

void GameSettingsPopUp::EnsurePopUpHidden_EnsureLevelLeavePopUp() {
    if (_ensureLeaveLevelPopUp) _ensureLeaveLevelPopUp->GetGameObject().SetActive(false);
}

// Builds a chain from button to OnConfirmLeave or OnAbortLeave and on to the matching _Executed
// event. It clears the _Executed events, so owners subscribe to them after this call.
void GameSettingsPopUp::InitializeEnsureLevelLeavePopUp() {
    if (!_ensureLeaveLevelPopUp) return;
    _ensureLeaveLevelPopUp->Initialize();
    OnConfirmLeave_Executed.RemoveAllListeners();
    OnAbortLeave_Executed.RemoveAllListeners();
    // One forwarder each, however often the confirmation is prepared.
    _ensureLeaveLevelPopUp->OnConfirmLeave.RemoveAllListeners();
    _ensureLeaveLevelPopUp->OnAbortLeave.RemoveAllListeners();
    _ensureLeaveLevelPopUp->OnConfirmLeave.AddListener(
        eng::Delegate<>(*this, [this] { OnConfirmLeave_Executed.Invoke(); }));
    _ensureLeaveLevelPopUp->OnAbortLeave.AddListener(
        eng::Delegate<>(*this, [this] { OnAbortLeave_Executed.Invoke(); }));
}

void GameSettingsPopUp::AnimateEnsureLeaveLevelPopUp_Show() {
    if (_ensureLeaveLevelPopUp) _ensureLeaveLevelPopUp->AnimatePopUpShow().Forget();
}

eng::Task<> GameSettingsPopUp::AnimateEnsureLeaveLevelPopUp_HideAsync() {
    if (!_ensureLeaveLevelPopUp) co_return;
    // A local reference, so the code after the wait does not depend on this pop-up still existing.
    eng::Ref<EnsureLeaveLevelPopUp> confirmation = _ensureLeaveLevelPopUp;
    // Set up before the hide begins, so that its closing event is caught.
    eng::Task<> closed = EventAwaitExtensions::WaitForEventAsync(confirmation->OnPopUpClosed);
    confirmation->AnimatePopUpHide();
    co_await closed;
    // The confirmation may have been destroyed during the wait, hence the second check.
    if (confirmation) confirmation->GetGameObject().SetActive(false);
}
