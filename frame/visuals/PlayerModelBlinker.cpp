/*
 * Adds up frame time for the current state and switches through SetEyes, which also sets the first
 * state in Start.
 */
#include "frame/visuals/PlayerModelBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PlayerModelBlinker::Start() {
    SetEyes(true);
}

void PlayerModelBlinker::Update() {
    if (_isEyesOpened) {
        _currentTimeSpend_EyesOpen += eng::Time::DeltaTime();
        if (_currentTimeSpend_EyesOpen >= _eyesOpenDuration) SetEyes(false);
    } else {
        _currentTimeSpend_EyesClosed += eng::Time::DeltaTime();
        if (_currentTimeSpend_EyesClosed >= _eyesClosedDuration) SetEyes(true);
    }
}

void PlayerModelBlinker::SetEyes(bool open) {
    _isEyesOpened = open;
    // Both timers restart from zero, so time past the limit is dropped and a state can last up to
    // a frame longer.
    _currentTimeSpend_EyesOpen = 0.0f;
    _currentTimeSpend_EyesClosed = 0.0f;
    if (_blinkedEyesModel) _blinkedEyesModel->GetGameObject().SetActive(!open);
}
