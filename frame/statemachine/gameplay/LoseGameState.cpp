/*
 * Resolves the shared menu once, at creation, and asks it for the lose screen on each entry.
 */
#include "frame/statemachine/gameplay/LoseGameState.h"

#include "frame/startup/MenuUI.h"

LoseGameState::LoseGameState(MenuUI* menuUI) : _menuUI(menuUI) {}

std::shared_ptr<LoseGameState> LoseGameState::Create(eng::Container& container) {
    return std::make_shared<LoseGameState>(container.Resolve<MenuUI>().get());
}

void LoseGameState::Enter() {
    _menuUI->ShowLoseUI();
}
