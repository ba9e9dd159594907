/*
 * Builds a fresh map of application states on each call, one container-made instance per type.
 */
#include "frame/statemachine/application/ApplicationStatesFactory.h"

#include "frame/statemachine/application/GameApplicationState.h"
#include "frame/statemachine/application/LoadingSceneApplicationState.h"
#include "frame/statemachine/application/StartupApplicationState.h"

Nordvik::StateMachine::StatesMap ApplicationStatesFactory::CreateStates() {
    Nordvik::StateMachine::StatesMap states;
    // Key and instance must name the same type: GetState finds by key, then casts without a check.
    states[typeid(StartupApplicationState)] = _container.Instantiate<StartupApplicationState>();
    states[typeid(LoadingSceneApplicationState)] = _container.Instantiate<LoadingSceneApplicationState>();
    states[typeid(GameApplicationState)] = _container.Instantiate<GameApplicationState>();
    return states;
}
