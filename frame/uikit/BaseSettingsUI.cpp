/*
 * Wires the settings buttons and keeps each switch in step in three places: the settings data, the
 * icon and the audio or Taptic output. A click reads the stored value, applies its opposite
 * through the setter and then saves. Init reads the stored settings at once, so _saveLoadSystem
 * must be set before it runs.
 */
#include "frame/uikit/BaseSettingsUI.h"

#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "frame/logging/Taptic.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/save/SettingsData.h"

void BaseSettingsUI::Init() {
    if (settingsButton)
        settingsButton->OnClick.AddListener(eng::Delegate<>(this, &BaseSettingsUI::OnSettingsButtonClicked));
    if (soundButton)
        soundButton->OnClick.AddListener(eng::Delegate<>(this, &BaseSettingsUI::OnSoundButtonClicked));
    if (vibrationButton) {
        vibrationButton->OnClick.AddListener(
            eng::Delegate<>(this, &BaseSettingsUI::OnVibrationButtonClicked));
    }
    const auto& settings = *_saveLoadSystem->SettingsData();
    // Going through the setters brings the icons, the volume and Taptic in line with the loaded
    // values.
    SetSound(settings.SoundEnabled);
    SetVibration(settings.VibrationEnabled);
}

void BaseSettingsUI::OnSettingsButtonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void BaseSettingsUI::OnSoundButtonClicked() {
    const bool previous = _saveLoadSystem->SettingsData()->SoundEnabled;
    // Applied before saving, because SaveSettings is handed no value: the new one must already be
    // in the settings data.
    SetSound(!previous);
    SaveOrRevert(&BaseSettingsUI::SetSound, previous);
    Taptic::Selection();
}

void BaseSettingsUI::OnVibrationButtonClicked() {
    const bool previous = _saveLoadSystem->SettingsData()->VibrationEnabled;
    SetVibration(!previous);
    SaveOrRevert(&BaseSettingsUI::SetVibration, previous);
    Taptic::Selection();
}

// The call through the member pointer still dispatches virtually, so an override of SetSound or
// SetVibration also handles the restore.
void BaseSettingsUI::SaveOrRevert(void (BaseSettingsUI::*set)(bool), bool previous) {
    try {
        _saveLoadSystem->SaveSettings();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("[###] Settings not saved, switch restored: ") + e.what());
        (this->*set)(previous);
    }
}

void BaseSettingsUI::SetSound(bool enable) {
    _saveLoadSystem->SettingsData()->SoundEnabled = enable;
    if (sound) sound->SetSprite(enable ? soundOn : soundOff);
    eng::AudioListener::SetVolume(enable ? 1.0f : 0.0f);
}

void BaseSettingsUI::SetVibration(bool enable) {
    _saveLoadSystem->SettingsData()->VibrationEnabled = enable;
    if (vibration) vibration->SetSprite(enable ? vibrationOn : vibrationOff);
    Taptic::TapticOn(enable);
}
