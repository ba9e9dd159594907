/*
 * Ties four animation events to the barrel thrower's cycle. Two reach the throw handler, to show
 * the barrel and to launch it; the other two move the brain on to its next handler.
 */
#include "combat/enemies/bosses/EnemyAnimationsEventsTransmitor_Boss_Barreler.h"

#include "combat/enemies/bosses/BossActionHandler_ProjectileThrow.h"
#include "combat/enemies/bosses/BossActionHandler_TakeBarrel.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "combat/enemies/bosses/EnemyBossBrain.h"

void EnemyAnimationsEventsTransmitor_Boss_Barreler::Awake() {
    RegisterAnimationEvent(BossAnimatorContract::EVENT_SHOW_BARREL_IN_HAND, [this] {
        if (auto* thrower = _projectileThrowHandler.Get()) thrower->ActivateBarrelInHand();
    });
    // The take handler is only checked, not called: without one the event is dropped and the brain
    // stays in its present step.
    RegisterAnimationEvent(BossAnimatorContract::EVENT_READY_TO_THROW, [this] {
        if (_takeBarrelHandler.Get() == nullptr) return;
        if (auto* brain = _brain.Get()) brain->AfterBossRotatedToPlayer();
    });
    RegisterAnimationEvent(BossAnimatorContract::EVENT_THROW_PROJECTILE, [this] {
        if (auto* thrower = _projectileThrowHandler.Get()) thrower->LaunchBossProjectile();
    });
    RegisterAnimationEvent(BossAnimatorContract::EVENT_DETECT_CYCLE_FINISHED, [this] {
        if (_projectileThrowHandler.Get() == nullptr) return;
        if (auto* brain = _brain.Get()) brain->HandleProjectileThrown();
    });
}
