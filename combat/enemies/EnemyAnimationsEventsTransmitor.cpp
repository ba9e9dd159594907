/*
 * Turns named events in the animation clips into calls on the action handlers. Awake registers one
 * callback per event name, and each callback looks up its handler when it fires, so a kind without
 * that handler ignores the event.
 */
#include "combat/enemies/EnemyAnimationsEventsTransmitor.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/handlers/EnemyActionHandler_AttackMele.h"
#include "combat/enemies/handlers/EnemyActionHandler_ProjectileThrow.h"
#include "combat/enemies/handlers/EnemyActionHandler_Shooter.h"
#include "combat/units/models/EnemyAnimatorContract.h"

void EnemyAnimationsEventsTransmitor::Awake() {
    RegisterAnimationEvent(EnemyAnimatorContract::EVENT_ACTIVATE_HITBOX,
                           [this] { AnimationEvent_ActivateHitbox(); });
    RegisterAnimationEvent(EnemyAnimatorContract::EVENT_HIDE_HITBOX, [this] { AnimationEvent_HideHitbox(); });
    RegisterAnimationEvent(EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END,
                           [this] { AnimationEvent_TriggerAnimationEnd(); });
    RegisterAnimationEvent(EnemyAnimatorContract::EVENT_THROW_PROJECTILE,
                           [this] { AnimationEvent_ThrowProjectile(); });
}

void EnemyAnimationsEventsTransmitor::AnimationEvent_ActivateHitbox() {
    if (EnemyActionHandler_AttackMele* attack = _attackHandler.Get()) attack->ActivateHitArea();
}

void EnemyAnimationsEventsTransmitor::AnimationEvent_HideHitbox() {
    if (EnemyActionHandler_AttackMele* attack = _attackHandler.Get()) attack->HideHitArea();
}

// Asks the brain at the end of a swing whether to go on; with the hero out of reach the brain
// switches to running.
void EnemyAnimationsEventsTransmitor::AnimationEvent_TriggerAnimationEnd() {
    EnemyActionHandler_AttackMele* attack = _attackHandler.Get();
    if (attack != nullptr && attack->Brain() != nullptr) attack->Brain()->TryToContinuePucnhing();
}

// Throwers and archers share this event, and the templates wire one of the two handlers at most.
void EnemyAnimationsEventsTransmitor::AnimationEvent_ThrowProjectile() {
    if (EnemyActionHandler_ProjectileThrow* thrower = _projectileThrowConfig.Get())
        thrower->LaunchProjectileThrowLogic();
    if (EnemyActionHandler_Shooter* shooter = _shooterHandler.Get()) shooter->LaunchProjectileThrowLogic();
}
