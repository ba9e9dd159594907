/*
 * A gameplay state whose only effect is on entry; leaving it does nothing.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "frame/statemachine/IState.h"

class MenuUI;

// Shows the template's lose screen.
class LoseGameState : public Nordvik::StateMachine::IState {
public:
    explicit LoseGameState(MenuUI* menuUI);
    static std::shared_ptr<LoseGameState> Create(eng::Container& container);

    void Enter() override;
    // The lose screen is not hidden from here.
    void Exit() override {}

private:
    eng::Ref<MenuUI> _menuUI;
};
