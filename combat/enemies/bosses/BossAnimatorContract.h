/*
 * Names the flags and clip events in one place, so that the controller, the brains and the event
 * receivers agree on the same strings. BuildController turns the flags into Bool parameters and
 * puts the events into the clips.
 */
#pragma once

#include <memory>
#include <string>

#include "combat/enemies/EnemyType.h"
#include "engine/anim/AnimatorController.h"

// The parameters and events the boss brains drive the boss models by.
class BossAnimatorContract {
public:
    BossAnimatorContract() = delete;

    // Each flag belongs to one action: set, it leads into that state; cleared, it leads back to
    // Idle. A kind's controller has only the flags of its own actions.
    static inline const std::string IS_RUNNING = "isRunning";
    static inline const std::string IS_TAKING_BARREL = "isTakingBarrel";
    static inline const std::string IS_THROWING_BARREL = "isThrowingBarrel";
    static inline const std::string IS_ATTACKING = "isAttacking";
    static inline const std::string IS_SUMMONING = "isSummoning";
    static inline const std::string IS_RECOVERING = "isRecovering";

    // Matched by text, so a receiver must use exactly these strings, spelling included.
    static inline const std::string EVENT_SHOW_BARREL_IN_HAND = "AnimationEvent_ShowBarrelInHand";
    static inline const std::string EVENT_READY_TO_THROW = "AnimationEvent_ReadyToThrow";
    static inline const std::string EVENT_THROW_PROJECTILE = "AnimationEvent_ThrowProjectile";
    static inline const std::string EVENT_DETECT_CYCLE_FINISHED = "AnimationEvent_DetectCycleFinished";
    static inline const std::string EVENT_DETECT_ATTACK_FINISHED = "AnimationEvent_DetectAttackFinished";
    static inline const std::string EVENT_SUMMON_EMITED = "AnimationEvent_SummonEmited";
    static inline const std::string EVENT_ACTIVATE_HITBOX = "AnimationEvent_ActivateHitbox";
    static inline const std::string EVENT_HIDE_HITBOX = "AnimationEvent_HideHitbox";

    // The controller shared by every model of one boss kind (Boss, Boss_Giant or Boss_Wizzard).
    static std::shared_ptr<const eng::AnimatorController> BuildController(EnemyType boss);
};
