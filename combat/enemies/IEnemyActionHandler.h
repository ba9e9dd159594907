#pragma once

// One activity of an enemy or boss brain. A switch is always the current handler's Exit, then the new
// one's Enter.
class IEnemyActionHandler {
public:
    virtual ~IEnemyActionHandler() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void PauseHandler() = 0;
    virtual void ResumeHandler() = 0;
    // The hero came into / left the enemy's melee reach.
    virtual void DetectPlayerMekeRange_Enter() = 0;
    virtual void DetectPlayerMekeRange_Exit() = 0;
};
