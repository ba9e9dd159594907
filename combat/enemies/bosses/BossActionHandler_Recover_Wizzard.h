/*
 * Holds the wizard in a timed rest whose pauses are passed on to the timer, so paused time does
 * not count as rest.
 */
#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyBossBrain_Wizzard;
class InternalTimer;

// The wizard getting its breath back between summons, on a pausable timer.
class BossActionHandler_Recover_Wizzard : public eng::Component, public IEnemyActionHandler {
public:
    eng::Ref<InternalTimer> _timer;
    // The clip lasts 1.2 and loops, so at normal speed 4.0 covers about 3.3 breaths.
    float _recoverDuration_s = 4.0f;

    void Initialize(EnemyBossBrain_Wizzard* bossBrain) { _bossBrain = bossBrain; }
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

private:
    EnemyBossBrain_Wizzard* _bossBrain = nullptr;
};
