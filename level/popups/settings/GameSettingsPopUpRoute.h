#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/widgets/ButtonStatus.h"
#include "level/popups/settings/GameSettingsPopUp.h"

class AbilitiesTreesConfig;

// One opening of the settings pop-up. Reports false once the pop-up has closed, or true for every
// confirmed leave (the pop-up stays on screen: the opener decides what follows).
class GameSettingsPopUpRoute {
public:
    eng::Event<bool> CallbackTryToQuitLevel;

    void Initialize(GameSettingsPopUp* settingsPopUp) { _popUp = settingsPopUp; }
    void StartRoute(const std::vector<AbilityInPocketData>& playerAbilities,
                    const AbilitiesTreesConfig* abilitiesData);

    void DetectHomeButtonClick();
    void DetectHideEnsureLeavePopUp();
    eng::Task<> DetectClosePopUpClick();
    void DetectClickRateUs();
    void DetectClickPrivacyPolicy();
    void HandleUpdateOfVibrations(ButtonStatus newStatus);
    void HandleUpdateOfSounds(ButtonStatus newStatus);
    void HandleUpdateOfMusic(ButtonStatus newStatus);

private:
    eng::Ref<GameSettingsPopUp> _popUp;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
