/*
 * Gathers the five button presses into one path: each click handler passes its own fixed tab type
 * to TryToTriggerButtonClick. The opened tab and the active button are kept as two separate pieces
 * of state, read from outside through const getters.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "menu/tabs/BottomMenuButtonType.h"

class BottomMenuButton;

// The bottom tab bar: five buttons, one of them showing the selected look. A press asks for a tab
// through OnTabButtonSuccessPressed; the menu's controller switches the tab and then moves the look.
class BottomMenuPanel : public eng::Component {
public:
    // These five references are filled by BottomMenuPanelTemplate::Build before it returns the
    // panel, so they are set before a caller can run Initialize.
    eng::Ref<BottomMenuButton> _gameStoreButton;
    eng::Ref<BottomMenuButton> _characterMenuButton;
    eng::Ref<BottomMenuButton> _lobbyMenuButton;
    eng::Ref<BottomMenuButton> _talentsMenuButton;
    eng::Ref<BottomMenuButton> _comingSoonButton;
    eng::Event<BottomMenuButtonType> OnTabButtonSuccessPressed;

    BottomMenuButton* TalentsButton() const { return _talentsMenuButton.Get(); }
    BottomMenuButtonType CurrentOpenedTab() const { return _currentOpenedTab; }
    BottomMenuButton* CurrentActiveButton() const { return _currentActiveButton.Get(); }

    // Only forwards, so whatever set-up the panel needs belongs in DelayInitialization.
    void Initialize() { DelayInitialization(); }
    void DelayInitialization();
    void TryToTriggerButtonClick(BottomMenuButtonType type);
    void UpdateVisualsToDisplayTabButton(BottomMenuButtonType type);

    void HandleClickOnGameStoreButton() { TryToTriggerButtonClick(BottomMenuButtonType::GameStore); }
    void HandleClickOnCharacterMenuButton() { TryToTriggerButtonClick(BottomMenuButtonType::CharacterMenu); }
    void HandleClickOnLobbuMenuButton() { TryToTriggerButtonClick(BottomMenuButtonType::Lobby); }
    void HandleClickOnTalentsButton() { TryToTriggerButtonClick(BottomMenuButtonType::TalentsMenu); }
    void HandleClickOnComingSoonButton() { TryToTriggerButtonClick(BottomMenuButtonType::ComingSoon); }

private:
    BottomMenuButton* ButtonOf(BottomMenuButtonType type) const;

    // A starting value only: it does not by itself make the store's button the active one, which
    // is tracked apart in _currentActiveButton.
    BottomMenuButtonType _currentOpenedTab = BottomMenuButtonType::GameStore;
    eng::Ref<BottomMenuButton> _currentActiveButton;
};
