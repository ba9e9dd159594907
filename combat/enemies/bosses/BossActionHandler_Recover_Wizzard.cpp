/*
 * Plays the recovery animation while a timer runs, then tells the brain that the time is up.
 */
#include "combat/enemies/bosses/BossActionHandler_Recover_Wizzard.h"

#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "combat/siege/InternalTimer.h"

void BossActionHandler_Recover_Wizzard::Enter() {
    if (_bossBrain == nullptr) return;
    _bossBrain->LaunchAnimation_Recover(true);
    // The callback holds a Ref, not the raw pointer, and asks it again when the timer fires, so a
    // wizard gone by then gets no call.
    eng::Ref<EnemyBossBrain_Wizzard> brain(_bossBrain);
    if (InternalTimer* timer = _timer.Get())
        timer->SetTimer(_recoverDuration_s, [brain] {
            if (EnemyBossBrain_Wizzard* wizard = brain.Get()) wizard->DetectRecoverFinished();
        });
}

void BossActionHandler_Recover_Wizzard::Exit() {
    if (_bossBrain) _bossBrain->LaunchAnimation_Recover(false);
}

void BossActionHandler_Recover_Wizzard::PauseHandler() {
    if (InternalTimer* timer = _timer.Get()) timer->PauseTimer();
}

void BossActionHandler_Recover_Wizzard::ResumeHandler() {
    if (InternalTimer* timer = _timer.Get()) timer->ResumeTimer();
}
