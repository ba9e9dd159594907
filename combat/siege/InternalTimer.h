#pragma once

#include <functional>

#include "engine/core/Component.h"

// A pausable one-shot timer: the catapult's load, throw, return and reload, and the wizard's recover time.
class InternalTimer : public eng::Component {
public:
    // Replaces any running timer; the replaced timer's action is never called.
    void SetTimer(float targetTime, std::function<void()> onTimerEndAction);
    // The elapsed time stays as it is while paused.
    void PauseTimer() { _isPaused = true; }
    void ResumeTimer() { _isPaused = false; }

    bool IsWorking() const { return _isWorking; }
    bool IsPaused() const { return _isPaused; }
    float TimeSpent() const { return _currentTimeSpend; }

protected:
    void Update() override;

private:
    float _targetTime = 0.0f;
    float _currentTimeSpend = 0.0f;
    bool _isWorking = false;
    bool _isPaused = false;
    std::function<void()> _onTimerEndAction;
};
