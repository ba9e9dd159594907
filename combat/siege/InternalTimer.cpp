#include "combat/siege/InternalTimer.h"

#include "engine/core/Time.h"

void InternalTimer::SetTimer(float targetTime, std::function<void()> onTimerEndAction) {
    _targetTime = targetTime;
    _onTimerEndAction = std::move(onTimerEndAction);
    _currentTimeSpend = 0.0f;
    _isWorking = true;
}

void InternalTimer::Update() {
    if (_isPaused || !_isWorking) return;
    _currentTimeSpend += eng::Time::DeltaTime();
    if (_currentTimeSpend < _targetTime) return;
    _isWorking = false;
    // The action may set the next timer at once (the catapult chains its phases), so it runs from a copy.
    std::function<void()> action = std::move(_onTimerEndAction);
    _onTimerEndAction = nullptr;
    if (action) action();
}
