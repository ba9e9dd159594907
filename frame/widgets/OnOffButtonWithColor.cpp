/*
 * Runs a two-state toggle that swaps containers and tints its background. Initialize wires the
 * click and starts in the active state; each click flips the state, redraws and then passes the
 * new state to the OnStatusUpdated listeners.
 */
#include "frame/widgets/OnOffButtonWithColor.h"

#include "engine/core/GameObject.h"
#include "frame/logging/CustomLogger.h"

void OnOffButtonWithColor::Initialize() {
    // Drops earlier listeners, so owners subscribe after this call. Because the click event is
    // cleared too, calling Initialize again does not add a second handler.
    OnStatusUpdated.RemoveAllListeners();
    _widgetButton->OnClick.RemoveAllListeners();
    _widgetButton->OnClick.AddListener(eng::Delegate<>(this, &OnOffButtonWithColor::HandleClickOnButton));
    _currentStatus = ButtonStatus::Active;
    UpdateButtonVisuals();
}

void OnOffButtonWithColor::HandleClickOnButton() {
    switch (_currentStatus) {
        case ButtonStatus::None:
            CustomLogger::LogError("ERROR! Button status was not initialized");
            break;
        case ButtonStatus::Active:
            _currentStatus = ButtonStatus::Passive;
            UpdateButtonVisuals();
            // Listeners are called last and already see the new state and look.
            OnStatusUpdated.Invoke(_currentStatus);
            break;
        case ButtonStatus::Passive:
            _currentStatus = ButtonStatus::Active;
            UpdateButtonVisuals();
            OnStatusUpdated.Invoke(_currentStatus);
            break;
    }
}

void OnOffButtonWithColor::UpdateButtonVisuals() {
    // Both containers are hidden before one is shown. A missing container or background is
    // skipped, and None leaves the background colour as it was.
    if (eng::Transform* active = _visualsConfig.ActiveContainer.Get())
        active->GetGameObject().SetActive(false);
    if (eng::Transform* passive = _visualsConfig.PassiveContainer.Get())
        passive->GetGameObject().SetActive(false);
    if (_currentStatus == ButtonStatus::Active) {
        if (_buttonBackground) _buttonBackground->SetColor(_visualsConfig.ActiveColor);
        if (_visualsConfig.ActiveContainer) _visualsConfig.ActiveContainer->GetGameObject().SetActive(true);
    } else if (_currentStatus == ButtonStatus::Passive) {
        if (_buttonBackground) _buttonBackground->SetColor(_visualsConfig.PassiveColor);
        if (_visualsConfig.PassiveContainer) _visualsConfig.PassiveContainer->GetGameObject().SetActive(true);
    }
}
