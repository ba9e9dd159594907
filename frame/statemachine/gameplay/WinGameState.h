/*
 * A gameplay state whose only effect is on entry; leaving it does nothing.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "frame/statemachine/IState.h"

class MenuUI;

// Shows the template's win screen.
class WinGameState : public Nordvik::StateMachine::IState {
public:
    explicit WinGameState(MenuUI* menuUI);
    static std::shared_ptr<WinGameState> Create(eng::Container& container);

    void Enter() override;
    // The win screen is not hidden from here.
    void Exit() override {}

private:
    eng::Ref<MenuUI> _menuUI;
};
