/*
 * Lets the summon clip decide when a batch appears, by calling the brain through the summon
 * handler.
 */
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Wizzard.h"

#include "combat/enemies/bosses/BossActionHandler_Summon_Wizzard.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"

void EnemyAnimationsEventsTransmitor_Boss_Wizzard::Awake() {
    RegisterAnimationEvent(BossAnimatorContract::EVENT_SUMMON_EMITED, [this] {
        BossActionHandler_Summon_Wizzard* summon = _summonHandler.Get();
        // The brain is reached through the handler, so the event is dropped while either is
        // absent.
        if (summon != nullptr && summon->Brain() != nullptr) summon->Brain()->TriggerSummonLogic();
    });
    RegisterAnimationEvent(BossAnimatorContract::EVENT_ACTIVATE_HITBOX, [] {});
    RegisterAnimationEvent(BossAnimatorContract::EVENT_HIDE_HITBOX, [] {});
}
