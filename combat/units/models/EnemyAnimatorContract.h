#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

// The parameters, states and event names the enemy brains drive every enemy model by.
class EnemyAnimatorContract {
public:
    EnemyAnimatorContract() = delete;

    static inline const std::string IS_RUNNING = "isRunning";
    static inline const std::string IS_CLIMBING = "isClimbing";
    static inline const std::string IS_ATTACKING = "isAttacking";
    static inline const std::string IS_THROWING_BARREL = "isThrowingBarrel";
    static inline const std::string IS_SHOOTING = "isShooting";
    static inline const std::string IS_PLACING_LADDER = "isPlacingLadder";
    static inline const std::string IS_EXPLODING = "isExploding";
    static inline const std::string IS_PUSHING = "isPushing";
    static inline const std::string ON_SHIELD_DESTROYED = "OnShieldDestroyed";

    static inline const std::string EVENT_ACTIVATE_HITBOX = "AnimationEvent_ActivateHitbox";
    static inline const std::string EVENT_HIDE_HITBOX = "AnimationEvent_HideHitbox";
    static inline const std::string EVENT_TRIGGER_ANIMATION_END = "AnimationEvent_TriggerAnimationEnd";
    static inline const std::string EVENT_THROW_PROJECTILE = "AnimationEvent_ThrowProjectile";

    // States besides the ones the booleans lead to; the brains play them by name.
    static inline const std::string STATE_IDLE = "Idle";
    static inline const std::string STATE_HIT = "Hit";
    static inline const std::string STATE_DIE = "Die";

    // The controller shared by every model of one kind; `clipPrefix` names its clips.
    static std::shared_ptr<const eng::AnimatorController> BuildController(const std::string& clipPrefix,
                                                                          float tempo);
};
