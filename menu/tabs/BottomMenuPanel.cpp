/*
 * Links the bar's buttons to tab changes in two separate steps. A click on a tab that is not open
 * is passed on through OnTabButtonSuccessPressed and changes nothing here. The look and the record
 * of the open tab change when UpdateVisualsToDisplayTabButton is called, so until then a repeated
 * click is passed on again.
 */
#include "menu/tabs/BottomMenuPanel.h"

#include "engine/core/Log.h"
#include "frame/logging/CustomLogger.h"
#include "menu/tabs/BottomMenuButton.h"

void BottomMenuPanel::DelayInitialization() {
    struct Slot {
        BottomMenuButton* Button;
        BottomMenuButtonType Type;
    };
    const Slot slots[] = {
        {_gameStoreButton.Get(), BottomMenuButtonType::GameStore},
        {_characterMenuButton.Get(), BottomMenuButtonType::CharacterMenu},
        {_lobbyMenuButton.Get(), BottomMenuButtonType::Lobby},
        {_talentsMenuButton.Get(), BottomMenuButtonType::TalentsMenu},
        {_comingSoonButton.Get(), BottomMenuButtonType::ComingSoon},
    };
    for (const Slot& slot : slots) {
        if (!slot.Button) continue;
        slot.Button->Initialize();
        // This drops every listener on the button's event, so anything else that listens to it has
        // to be added after this call.
        slot.Button->OnMenuButtonClick.RemoveAllListeners();
        // The slot's own type counts, whatever the button's event carries.
        const BottomMenuButtonType type = slot.Type;
        slot.Button->OnMenuButtonClick.AddListener(
            *this, [this, type](BottomMenuButtonType) { TryToTriggerButtonClick(type); });
    }
}

void BottomMenuPanel::TryToTriggerButtonClick(BottomMenuButtonType type) {
    if (type == _currentOpenedTab) {
        CustomLogger::LogUI("Skip same tab click");
        return;
    }
    OnTabButtonSuccessPressed.Invoke(type);
}

// Gives null both for a button that is not set and for a value outside the five tabs.
BottomMenuButton* BottomMenuPanel::ButtonOf(BottomMenuButtonType type) const {
    switch (type) {
        case BottomMenuButtonType::GameStore:
            return _gameStoreButton.Get();
        case BottomMenuButtonType::CharacterMenu:
            return _characterMenuButton.Get();
        case BottomMenuButtonType::Lobby:
            return _lobbyMenuButton.Get();
        case BottomMenuButtonType::TalentsMenu:
            return _talentsMenuButton.Get();
        case BottomMenuButtonType::ComingSoon:
            return _comingSoonButton.Get();
    }
    return nullptr;
}

void BottomMenuPanel::UpdateVisualsToDisplayTabButton(BottomMenuButtonType type) {
    if (type == _currentOpenedTab) {
        eng::Log::Info("[###] SKIP SAME TAB CLICK");
        return;
    }
    switch (type) {
        case BottomMenuButtonType::GameStore:
        case BottomMenuButtonType::CharacterMenu:
        case BottomMenuButtonType::Lobby:
        case BottomMenuButtonType::TalentsMenu:
        case BottomMenuButtonType::ComingSoon:
            break;
        // Leaves before any state changes, so the current tab keeps its selected look.
        default:
            return;  // not a tab of the bar
    }
    if (BottomMenuButton* active = _currentActiveButton.Get()) active->MakeDeSelected(true);
    BottomMenuButton* button = ButtonOf(type);
    // The tab counts as open even when it has no button. The active reference is then empty, and
    // the next change has nothing to deselect.
    _currentOpenedTab = type;
    _currentActiveButton = eng::Ref<BottomMenuButton>(button);
    if (button) button->MakeSelected(true);
}
