#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

// The settings screen: a button that opens and closes it, a sound switch and a vibration switch, both
// kept in the settings save.
class BaseSettingsUI : public eng::Component {
public:
    bool showSoundButton = true;
    bool showVibrationButton = true;
    eng::Ref<eng::Button> settingsButton;
    eng::Ref<eng::Button> soundButton;
    eng::Ref<eng::Button> vibrationButton;
    eng::Ref<eng::Image> sound;
    eng::Ref<eng::Image> vibration;
    eng::Ref<eng::Image> background;
    std::string soundOn = "sound_on";
    std::string soundOff = "sound_off";
    std::string vibrationOn = "vibration_on";
    std::string vibrationOff = "vibration_off";
    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;

    bool IsOpened() const { return _isOpened; }

    virtual void TogglePanel() = 0;
    virtual void OnValidate() {}
    virtual void Init();
    virtual void OnSettingsButtonClicked();
    virtual void OnSoundButtonClicked();
    virtual void OnVibrationButtonClicked();
    virtual void SetVibration(bool enable);
    virtual void SetSound(bool enable);

protected:
    void SetOpened(bool opened) { _isOpened = opened; }

private:
    // Writes the settings file; on failure the switch goes back so the screen matches the file.
    void SaveOrRevert(void (BaseSettingsUI::*set)(bool), bool previous);

    bool _isOpened = false;
};
