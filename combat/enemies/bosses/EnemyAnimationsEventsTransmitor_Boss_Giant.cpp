/*
 * Turns the end of the punch clip into a call on the attack handler, which is looked up when the
 * event comes.
 */
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Giant.h"

#include "combat/enemies/bosses/BossActionHandler_Attack_Giant.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "engine/core/Log.h"

void EnemyAnimationsEventsTransmitor_Boss_Giant::Awake() {
    RegisterAnimationEvent(BossAnimatorContract::EVENT_DETECT_ATTACK_FINISHED, [this] {
        BossActionHandler_Attack_Giant* attack = _attackHandler.Get();
        if (attack == nullptr) return;
        eng::Log::Info("[###] DETECT ATTACK FINISHED");
        attack->DetectAttackFinished();
    });
    // Both hit-box events get an empty callback: the giant's damage comes from its ground mark.
    RegisterAnimationEvent(BossAnimatorContract::EVENT_ACTIVATE_HITBOX, [] {});
    RegisterAnimationEvent(BossAnimatorContract::EVENT_HIDE_HITBOX, [] {});
}
