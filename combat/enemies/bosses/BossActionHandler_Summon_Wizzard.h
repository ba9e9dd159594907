/*
 * Keeps the wizard in its summoning state with no timer or update of its own, so its pause methods
 * are empty.
 */
#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"

class EnemyBossBrain_Wizzard;

// The wizard raising a batch; its animation says when the units appear.
class BossActionHandler_Summon_Wizzard : public eng::Component, public IEnemyActionHandler {
public:
    void Initialize(EnemyBossBrain_Wizzard* bossBrain) { _bossBrain = bossBrain; }
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    // Gives other code the brain set by Initialize, or null before that.
    EnemyBossBrain_Wizzard* Brain() const { return _bossBrain; }

private:
    EnemyBossBrain_Wizzard* _bossBrain = nullptr;
};
