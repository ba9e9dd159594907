/*
 * Maps each gameplay state type to a new instance made by the scene's container.
 */
#include "frame/statemachine/gameplay/GameplayStatesFactory.h"

#include "frame/statemachine/gameplay/GameState.h"
#include "frame/statemachine/gameplay/LoseGameState.h"
#include "frame/statemachine/gameplay/WinGameState.h"

Nordvik::StateMachine::StatesMap GameplayStatesFactory::CreateStates() {
    Nordvik::StateMachine::StatesMap states;
    // Enter looks states up by exact type, so a new state needs its own entry here.
    states[typeid(GameState)] = _container.Instantiate<GameState>();
    states[typeid(WinGameState)] = _container.Instantiate<WinGameState>();
    states[typeid(LoseGameState)] = _container.Instantiate<LoseGameState>();
    return states;
}
