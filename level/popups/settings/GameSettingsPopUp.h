/*
 * Holds the widgets and events of the in-level settings pop-up, which its template fills in and
 * its route listens to. The template builds the widget tree once and stores the references here.
 * At an opening the route calls Initialize with the hero's abilities, shows the pop-up and then
 * adds its listeners to the events. Leaving the level takes two steps: the home click opens the
 * nested confirmation, whose own two events then tell whether to go or stay.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/widgets/BasicButton.h"
#include "frame/widgets/ButtonStatus.h"
#include "frame/widgets/OnOffButton.h"
#include "frame/widgets/OnOffButton_CustomSettings.h"
#include "level/popups/PopUp.h"
#include "level/popups/settings/AbilityWidget_Display.h"
#include "level/popups/settings/EnsureLeaveLevelPopUp.h"

class AbilitiesTreesConfig;

// Sound, music and vibration switches, the store page, the privacy form, leaving the level (with its
// confirmation) and the list of the abilities the hero owns.
class GameSettingsPopUp : public PopUp {
public:
    // Makes one ability entry under the given parent (what the entry's template would build).
    using AbilityWidgetFactory = std::function<AbilityWidget_Display*(eng::Transform& parent)>;

    eng::Ref<EnsureLeaveLevelPopUp> _ensureLeaveLevelPopUp;
    eng::Ref<BasicButton> _homeButton;
    eng::Ref<OnOffButton> _vibrationsButton;
    eng::Ref<OnOffButton_CustomSettings> _soundsButton;
    eng::Ref<OnOffButton_CustomSettings> _musicButton;
    eng::Ref<BasicButton> _rateUsButton;
    eng::Ref<BasicButton> _privacyPolicyButton;
    eng::Ref<eng::Transform> _abilitiesParent;
    // A function instead of a stored object: the template assigns it without calling it, so the
    // template itself holds no ability entries.
    AbilityWidgetFactory _abilityWidget_Display_Prefab;
    std::vector<eng::Ref<AbilityWidget_Display>> _abilitiesDisplaying;

    // The route clears the listeners of the close, home, rate-us and privacy events when it opens,
    // so a listener added to these four beforehand does not survive the opening.
    eng::Event<> OnCloseClick;
    eng::Event<> OnReturnHomeClick;
    eng::Event<> OnRateUsClick;
    eng::Event<> OnPrivacyPolicyClick;
    eng::Event<ButtonStatus> OnButtonTriggered_Vibrations;
    eng::Event<ButtonStatus> OnButtonTriggered_Sounds;
    eng::Event<ButtonStatus> OnButtonTriggered_Music;
    eng::Event<> OnConfirmLeave_Executed;
    eng::Event<> OnAbortLeave_Executed;

    void Initialize(const std::vector<AbilityInPocketData>& playerAbilities,
                    const AbilitiesTreesConfig* abilitiesContainer);
    void InitializePlayerAbilities(const std::vector<AbilityInPocketData>& playerAbilities,
                                   const AbilitiesTreesConfig* abilitiesContainer);
    void EnsurePopUpHidden_EnsureLevelLeavePopUp();
    void InitializeEnsureLevelLeavePopUp();
    void AnimateEnsureLeaveLevelPopUp_Show();
    eng::Task<> AnimateEnsureLeaveLevelPopUp_HideAsync();
};
