/*
 * Resolves the shared menu once, at creation, and asks it for the win screen on each entry.
 */
#include "frame/statemachine/gameplay/WinGameState.h"

#include "frame/startup/MenuUI.h"

WinGameState::WinGameState(MenuUI* menuUI) : _menuUI(menuUI) {}

std::shared_ptr<WinGameState> WinGameState::Create(eng::Container& container) {
    return std::make_shared<WinGameState>(container.Resolve<MenuUI>().get());
}

void WinGameState::Enter() {
    _menuUI->ShowWinUI();
}
