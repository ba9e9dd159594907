/*
 * Reports itself to the console in Start, then turns the win and lose commands into state changes
 * of the gameplay state machine; without a machine they do nothing.
 */
#include "frame/devtools/SceneCheatsHelper.h"

#include "frame/devtools/QAConsole.h"
#include "frame/statemachine/gameplay/GameplayStateMachine.h"
#include "frame/statemachine/gameplay/LoseGameState.h"
#include "frame/statemachine/gameplay/WinGameState.h"

void SceneCheatsHelper::Start() {
    if (_qaConsole) _qaConsole->SetSceneCheatHelper(this);
}

void SceneCheatsHelper::WinUI() {
    if (_gameplayStateMachine) _gameplayStateMachine->Enter<WinGameState>();
}

void SceneCheatsHelper::LoseUI() {
    if (_gameplayStateMachine) _gameplayStateMachine->Enter<LoseGameState>();
}
