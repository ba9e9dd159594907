/*
 * Builds a boss kind's animator controller in code, from keyed clips to states and transitions.
 * BuildController first lists the kind's actions as pairs of flag and state, then derives
 * parameters, states and transitions from that list, so a new action needs only one entry there.
 * The clip functions key poses by body part and time, and set events at the moments the gameplay
 * depends on.
 */
#include "combat/enemies/bosses/BossAnimatorContract.h"

#include <utility>
#include <vector>

#include "combat/units/models/ModelParts.h"
#include "engine/anim/AnimationClip.h"

using eng::AnimationClip;
using eng::KeyInterpolation;

namespace {

using namespace ModelParts;
using ClipPtr = std::shared_ptr<AnimationClip>;
using Contract = BossAnimatorContract;

ClipPtr Idle(const std::string& p) {
    ClipPtr c = Clip(p, "Idle", 2.0f, true);
    // Rest is keyed at both ends, 0 and 2.0, so the loop closes on the pose it opened with.
    Rest(*c, 0.0f);
    c->Key(BODY, POS, 1.0f, {0, -0.05f, 0}, KeyInterpolation::Smooth).Key(HEAD, ROT, 1.0f, {6, 0, 0});
    Rest(*c, 2.0f);
    return c;
}

// A heavy stride: slower and with more body sway than the regular units'.
ClipPtr Run(const std::string& p) {
    // All keys are fractions of t, so changing it rescales the whole stride. At 1.1 the two steps
    // fall at 0.275 and 0.825, with left and right swapped between them.
    const float t = 1.1f;
    ClipPtr c = Clip(p, "Run", t, true);
    Rest(*c, 0.0f);
    c->Key(LEG_L, ROT, t * 0.25f, {35, 0, 0}).Key(LEG_R, ROT, t * 0.25f, {-35, 0, 0});
    c->Key(ARM_L, ROT, t * 0.25f, {-25, 0, 0}).Key(ARM_R, ROT, t * 0.25f, {25, 0, 0});
    c->Key(BODY, ROT, t * 0.25f, {6, 0, 6}).Key(BODY, POS, t * 0.25f, {0, 0.08f, 0});
    c->Key(LEG_L, ROT, t * 0.75f, {-35, 0, 0}).Key(LEG_R, ROT, t * 0.75f, {35, 0, 0});
    c->Key(ARM_L, ROT, t * 0.75f, {25, 0, 0}).Key(ARM_R, ROT, t * 0.75f, {-25, 0, 0});
    c->Key(BODY, ROT, t * 0.75f, {6, 0, -6}).Key(BODY, POS, t * 0.75f, {0, 0.08f, 0});
    Rest(*c, t);
    return c;
}

// Bends down for a barrel while turning to the hero, shows it in the hands, then is ready to throw.
ClipPtr TakeBarrel(const std::string& p) {
    ClipPtr c = Clip(p, "TakeBarrel", 1.2f, false);
    Rest(*c, 0.0f);
    c->Key(BODY, ROT, 0.5f, {45, 0, 0}).Key(ARM_L, ROT, 0.5f, {-70, 0, 0}).Key(ARM_R, ROT, 0.5f, {-70, 0, 0});
    // This end pose, body at -10 and arms at -160, is also the first pose of Throw. Change both
    // together, or the boss jumps between picking up and throwing.
    c->Key(BODY, ROT, 1.2f, {-10, 0, 0})
        .Key(ARM_L, ROT, 1.2f, {-160, 0, 0})
        .Key(ARM_R, ROT, 1.2f, {-160, 0, 0});
    // The barrel appears at 0.5, at the bottom of the bend, and the throw is allowed only at 1.2,
    // when the arms are up.
    c->Event(0.5f, Contract::EVENT_SHOW_BARREL_IN_HAND).Event(1.2f, Contract::EVENT_READY_TO_THROW);
    return c;
}

ClipPtr Throw(const std::string& p) {
    ClipPtr c = Clip(p, "Throw", 1.0f, false);
    c->Key(BODY, ROT, 0.0f, {-10, 0, 0})
        .Key(ARM_L, ROT, 0.0f, {-160, 0, 0})
        .Key(ARM_R, ROT, 0.0f, {-160, 0, 0});
    c->Key(BODY, ROT, 0.35f, {20, 0, 0})
        .Key(ARM_L, ROT, 0.35f, {-60, 0, 0})
        .Key(ARM_R, ROT, 0.35f, {-60, 0, 0});
    Rest(*c, 1.0f);
    // The launch shares 0.35 with the forward swing's key, so the two must be retimed together.
    // The other 0.65 brings the body back to rest before the cycle ends.
    c->Event(0.35f, Contract::EVENT_THROW_PROJECTILE).Event(1.0f, Contract::EVENT_DETECT_CYCLE_FINISHED);
    return c;
}

// Both fists raised and brought down on the wall; the mark is already filling.
ClipPtr Punch(const std::string& p) {
    ClipPtr c = Clip(p, "Attack", 1.6f, false);
    Rest(*c, 0.0f);
    c->Key(ARM_L, ROT, 0.7f, {-170, 0, 0})
        .Key(ARM_R, ROT, 0.7f, {-170, 0, 0})
        .Key(BODY, ROT, 0.7f, {-15, 0, 0});
    c->Key(ARM_L, ROT, 1.0f, {-60, 0, 0}).Key(ARM_R, ROT, 1.0f, {-60, 0, 0}).Key(BODY, ROT, 1.0f, {30, 0, 0});
    Rest(*c, 1.6f);
    // The hitbox window runs from 0.9 to 1.1, around the strike pose at 1.0. Moving that pose
    // means moving both events.
    c->Event(0.9f, Contract::EVENT_ACTIVATE_HITBOX).Event(1.1f, Contract::EVENT_HIDE_HITBOX);
    c->Event(1.6f, Contract::EVENT_DETECT_ATTACK_FINISHED);
    return c;
}

ClipPtr Summon(const std::string& p) {
    ClipPtr c = Clip(p, "Summon", 1.4f, false);
    Rest(*c, 0.0f);
    c->Key(ARM_L, ROT, 0.7f, {-170, 0, 30})
        .Key(ARM_R, ROT, 0.7f, {-170, 0, -30})
        .Key(HEAD, ROT, 0.7f, {-20, 0, 0});
    c->Key(BODY, POS, 0.7f, {0, 0.15f, 0});
    Rest(*c, 1.4f);
    // Fires at the height of the gesture, halfway through the clip; the second half only lowers
    // the arms.
    c->Event(0.7f, Contract::EVENT_SUMMON_EMITED);
    return c;
}

// Slumped, breathing hard, while the summon's cost wears off.
ClipPtr Recover(const std::string& p) {
    // Looped, because the length of the recovery is set by the handler's timer and not by this
    // clip.
    ClipPtr c = Clip(p, "Recover", 1.2f, true);
    Rest(*c, 0.0f);
    c->Key(BODY, ROT, 0.6f, {25, 0, 0}).Key(HEAD, ROT, 0.6f, {20, 0, 0}).Key(BODY, POS, 0.6f, {0, -0.1f, 0});
    c->Key(ARM_L, ROT, 0.6f, {-20, 0, 10}).Key(ARM_R, ROT, 0.6f, {-20, 0, -10});
    Rest(*c, 1.2f);
    return c;
}

ClipPtr Die(const std::string& p) {
    ClipPtr c = Clip(p, "Die", 1.0f, false);
    Rest(*c, 0.0f);
    // No rest key follows, so the clip ends with the body down.
    c->Key(BODY, ROT, 1.0f, {-85, 0, 0}, KeyInterpolation::Smooth).Key(BODY, POS, 1.0f, {0, -0.6f, 0});
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> BossAnimatorContract::BuildController(EnemyType boss) {
    using eng::AnimatorConditionMode;
    using eng::AnimatorParameterType;
    using eng::AnimatorState;
    const std::string p = ToString(boss);
    std::vector<std::pair<std::string, AnimatorState>> actions;
    if (boss == EnemyType::Boss) {
        actions.emplace_back(IS_TAKING_BARREL, AnimatorState::FromClip("TakeBarrel", TakeBarrel(p)));
        actions.emplace_back(IS_THROWING_BARREL, AnimatorState::FromClip("Throw", Throw(p)));
    } else if (boss == EnemyType::Boss_Giant) {
        actions.emplace_back(IS_ATTACKING, AnimatorState::FromClip("Attack", Punch(p)));
    } else {
        // Reached for every kind other than Boss and Boss_Giant.
        actions.emplace_back(IS_SUMMONING, AnimatorState::FromClip("Summon", Summon(p)));
        actions.emplace_back(IS_RECOVERING, AnimatorState::FromClip("Recover", Recover(p)));
    }
    actions.emplace_back(IS_RUNNING, AnimatorState::FromClip("Run", Run(p)));

    auto controller = std::make_shared<eng::AnimatorController>();
    for (const auto& [parameter, state] : actions)
        controller->Parameters.push_back({parameter, AnimatorParameterType::Bool});
    eng::AnimatorLayer base;
    base.Name = "Base Layer";
    base.States.push_back(AnimatorState::FromClip("Idle", Idle(p)));
    // All states must be in the layer before the next loop, which walks them to find where each
    // action can be entered from.
    for (const auto& [parameter, state] : actions) base.States.push_back(state);
    base.States.push_back(AnimatorState::FromClip("Die", Die(p)));
    for (const auto& [parameter, state] : actions) {
        for (const eng::AnimatorState& from : base.States) {
            // An action does not enter itself, and nothing leads out of Die. No flag leads into it
            // either, so death has to be started by other means than these parameters.
            if (from.Name == state.Name || from.Name == "Die") continue;
            // For Boss, with three actions, each is entered from Idle and the two others and left
            // for Idle: four transitions each, twelve in all.
            eng::AnimatorTransition enter{from.Name, state.Name, {{AnimatorConditionMode::If, parameter}}};
            enter.Duration = 0.1f;
            base.Transitions.push_back(enter);
        }
        eng::AnimatorTransition leave{state.Name, "Idle", {{AnimatorConditionMode::IfNot, parameter}}};
        leave.Duration = 0.15f;
        base.Transitions.push_back(leave);
    }
    controller->Layers = {base};
    return controller;
}
