#pragma once

#include <memory>
#include <string>

#include "combat/hero/WeaponAnimationClips.h"
#include "engine/anim/AnimatorController.h"

// The hero models' animator: a base layer with idle and run, the layer "UpperLayer" with idle and the
// shot, state names per weapon kind, and the two events of the shot clips.
class HeroAnimatorContract {
public:
    HeroAnimatorContract() = delete;

    static inline const std::string UPPER_LAYER = "UpperLayer";
    static inline const std::string IS_NEED_TO_SHOOT = "isNeedToShoot";
    static inline const std::string FORWARD_SPEED = "ForwardSpeed";
    static inline const std::string STRAFE_SPEED = "StrafeSpeed";
    static inline const std::string EVENT_SHOW_ARROW = "AnimationTrigger_ShowArrow";
    static inline const std::string EVENT_SHOOT = "AnimationTrigger_ShootTrigger";

    // "Bow_Idle", "Bow_Run", "Bow_Shoot"... for the kind.
    static WeaponAnimationClips ClipsFor(WeaponType weaponType);
    // One controller per weapon kind, shared by every model of it.
    static std::shared_ptr<const eng::AnimatorController> ControllerFor(WeaponType weaponType);
};
