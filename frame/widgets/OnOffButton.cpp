/*
 * Runs a two-state toggle that shows one of two containers. Initialize sets the state and wires
 * the click; each click then flips the state, refreshes the containers, tells the OnStatusUpdated
 * listeners and plays a sound, in that order.
 */
#include "frame/widgets/OnOffButton.h"

#include "engine/core/GameObject.h"
#include "frame/logging/CustomLogger.h"
#include "frame/widgets/ToggleSound.h"

void OnOffButton::Initialize(bool status) {
    _currentStatus = status ? ButtonStatus::Active : ButtonStatus::Passive;
    UpdateButtonVisuals();
    // Owners must subscribe after Initialize, since it drops the listeners added earlier. Clearing
    // the click event as well keeps a repeated Initialize from flipping the state twice per click.
    OnStatusUpdated.RemoveAllListeners();
    _widgetButton->OnClick.RemoveAllListeners();
    _widgetButton->OnClick.AddListener(eng::Delegate<>(this, &OnOffButton::HandleClickOnButton));
}

void OnOffButton::HandleClickOnButton() {
    switch (_currentStatus) {
        case ButtonStatus::None:
            CustomLogger::LogError("ERROR! Button status was not initialized");
            break;
        case ButtonStatus::Active:
            _currentStatus = ButtonStatus::Passive;
            UpdateButtonVisuals();
            OnStatusUpdated.Invoke(_currentStatus);
            // The clip belongs to the state being left, not the one just entered.
            ToggleSound::Play(_clickSound_Active);
            break;
        case ButtonStatus::Passive:
            _currentStatus = ButtonStatus::Active;
            UpdateButtonVisuals();
            OnStatusUpdated.Invoke(_currentStatus);
            ToggleSound::Play(_clickSound_Passive);
            break;
    }
}

void OnOffButton::UpdateButtonVisuals() {
    // Both containers go off first, so at most one is on afterwards and None shows neither.
    if (eng::Transform* active = _visualsConfig.ActiveContainer.Get())
        active->GetGameObject().SetActive(false);
    if (eng::Transform* passive = _visualsConfig.PassiveContainer.Get())
        passive->GetGameObject().SetActive(false);
    if (_currentStatus == ButtonStatus::Active && _visualsConfig.ActiveContainer) {
        _visualsConfig.ActiveContainer->GetGameObject().SetActive(true);
    } else if (_currentStatus == ButtonStatus::Passive && _visualsConfig.PassiveContainer) {
        _visualsConfig.PassiveContainer->GetGameObject().SetActive(true);
    }
}
