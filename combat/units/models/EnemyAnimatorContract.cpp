/*
 * Builds the animation clips in code and wires them into the state machine that enemy models
 * share. Each clip function keys the bones from a rest pose, and the ones that brains must react
 * to also carry named events at the moments that matter. BuildController turns the clips into
 * states, then adds transitions: booleans lead into and out of the actions, a trigger leads to the
 * stagger, and hit and stagger return to idle by themselves. Hit and Die have no incoming
 * transition, so they are entered by name.
 */
#include "combat/units/models/EnemyAnimatorContract.h"

#include <utility>
#include <vector>

#include "combat/units/models/ModelParts.h"
#include "engine/anim/AnimationClip.h"

using eng::AnimationClip;
using eng::KeyInterpolation;
using eng::TransformProperty;

namespace {

using namespace ModelParts;

using ClipPtr = std::shared_ptr<AnimationClip>;

ClipPtr Idle(const std::string& p) {
    ClipPtr c = Clip(p, "Idle", 1.6f, true);
    // The rest pose is keyed at both ends of the loop, so the last frame meets the first without a
    // jump.
    Rest(*c, 0.0f);
    c->Key(BODY, POS, 0.8f, {0, -0.03f, 0}, KeyInterpolation::Smooth).Key(ARM_L, ROT, 0.8f, {0, 0, 6});
    c->Key(ARM_R, ROT, 0.8f, {0, 0, -6});
    Rest(*c, 1.6f);
    return c;
}

ClipPtr Run(const std::string& p, float tempo) {
    // Cycle length in seconds, shorter for a higher tempo: 0.8 gives 0.75 s and 1.4 about 0.43 s.
    // Tempo must be above zero. The keys below are fractions of it, so the stride keeps its shape
    // at any speed.
    const float t = 0.6f / tempo;
    ClipPtr c = Clip(p, "Run", t, true);
    Rest(*c, 0.0f);
    c->Key(LEG_L, ROT, t * 0.25f, {40, 0, 0}).Key(LEG_R, ROT, t * 0.25f, {-40, 0, 0});
    c->Key(ARM_L, ROT, t * 0.25f, {-35, 0, 0}).Key(ARM_R, ROT, t * 0.25f, {35, 0, 0});
    c->Key(BODY, ROT, t * 0.25f, {8, 0, 0}).Key(BODY, POS, t * 0.25f, {0, 0.06f, 0});
    // The second stride mirrors the first half a cycle later, with arms still opposing the leg on
    // their own side.
    c->Key(LEG_L, ROT, t * 0.75f, {-40, 0, 0}).Key(LEG_R, ROT, t * 0.75f, {40, 0, 0});
    c->Key(ARM_L, ROT, t * 0.75f, {35, 0, 0}).Key(ARM_R, ROT, t * 0.75f, {-35, 0, 0});
    c->Key(BODY, ROT, t * 0.75f, {8, 0, 0}).Key(BODY, POS, t * 0.75f, {0, 0.06f, 0});
    Rest(*c, t);
    return c;
}

ClipPtr Climb(const std::string& p) {
    ClipPtr c = Clip(p, "Climb", 0.8f, true);
    Rest(*c, 0.0f);
    c->Key(ARM_L, ROT, 0.2f, {-160, 0, 0}).Key(ARM_R, ROT, 0.2f, {-110, 0, 0});
    // The zero key holds the right leg straight while the left one lifts; the sides swap at 0.6 s.
    c->Key(LEG_L, ROT, 0.2f, {-60, 0, 0}).Key(LEG_R, ROT, 0.2f, {0, 0, 0});
    c->Key(ARM_L, ROT, 0.6f, {-110, 0, 0}).Key(ARM_R, ROT, 0.6f, {-160, 0, 0});
    c->Key(LEG_L, ROT, 0.6f, {0, 0, 0}).Key(LEG_R, ROT, 0.6f, {-60, 0, 0});
    Rest(*c, 0.8f);
    return c;
}

// A swing of the right arm with the hit box live on the way down.
ClipPtr Attack(const std::string& p) {
    ClipPtr c = Clip(p, "Attack", 0.8f, false);
    Rest(*c, 0.0f);
    c->Key(ARM_R, ROT, 0.3f, {-150, 0, 0}).Key(BODY, ROT, 0.3f, {-10, 15, 0});
    c->Key(ARM_R, ROT, 0.45f, {-20, 0, 0}).Key(BODY, ROT, 0.45f, {20, -10, 0});
    Rest(*c, 0.8f);
    // The hit box times equal the keys of the raised arm and of the finished swing, so retiming
    // the swing means moving both together.
    c->Event(0.30f, EnemyAnimatorContract::EVENT_ACTIVATE_HITBOX)
        .Event(0.45f, EnemyAnimatorContract::EVENT_HIDE_HITBOX)
        .Event(0.80f, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END);
    return c;
}

// Both arms over the head and forward; the projectile leaves at the top of the throw.
ClipPtr Throw(const std::string& p, const std::string& name, float release) {
    ClipPtr c = Clip(p, name, 1.0f, false);
    Rest(*c, 0.0f);
    c->Key(ARM_L, ROT, 0.4f, {-170, 0, 0})
        .Key(ARM_R, ROT, 0.4f, {-170, 0, 0})
        .Key(BODY, ROT, 0.4f, {-15, 0, 0});
    // The forward pose and the projectile event share this time. It has to lie between the raised
    // pose at 0.4 s and the end at 1 s; the controller passes 0.65.
    c->Key(ARM_L, ROT, release, {-70, 0, 0}).Key(ARM_R, ROT, release, {-70, 0, 0});
    c->Key(BODY, ROT, release, {15, 0, 0});
    Rest(*c, 1.0f);
    c->Event(release, EnemyAnimatorContract::EVENT_THROW_PROJECTILE)
        .Event(1.0f, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END);
    return c;
}

// Bow raised: left arm out, right arm drawn back, released at 0.6 s.
ClipPtr Shoot(const std::string& p) {
    ClipPtr c = Clip(p, "Shoot", 1.0f, false);
    Rest(*c, 0.0f);
    c->Key(ARM_L, ROT, 0.3f, {-90, 0, 0}).Key(ARM_R, ROT, 0.3f, {-90, 0, 30});
    // Repeating the left arm's angle holds the bow steady; without this key the arm would already
    // sink from 0.3 s towards the closing rest pose.
    c->Key(ARM_L, ROT, 0.6f, {-90, 0, 0}).Key(ARM_R, ROT, 0.6f, {-80, 0, 60});
    c->Key(ARM_R, ROT, 0.65f, {-90, 0, 0});
    Rest(*c, 1.0f);
    c->Event(0.6f, EnemyAnimatorContract::EVENT_THROW_PROJECTILE)
        .Event(1.0f, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END);
    return c;
}

// One bend forward and back that peaks at half the length, shared by two actions: placing a ladder
// peaks at 0.5 s of 1 s, pushing at 0.4 s of 0.8 s.
ClipPtr Lean(const std::string& p, const std::string& name, float length, float bodyPitch, float armPitch) {
    ClipPtr c = Clip(p, name, length, false);
    Rest(*c, 0.0f);
    c->Key(BODY, ROT, length * 0.5f, {bodyPitch, 0, 0})
        .Key(ARM_L, ROT, length * 0.5f, {armPitch, 0, 0})
        .Key(ARM_R, ROT, length * 0.5f, {armPitch, 0, 0});
    Rest(*c, length);
    c->Event(length, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END);
    return c;
}

ClipPtr Explode(const std::string& p) {
    ClipPtr c = Clip(p, "Explode", 0.9f, false);
    Rest(*c, 0.0f);
    c->Key(BODY, TransformProperty::LocalScale, 0.0f, {1, 1, 1});
    // No closing rest pose, so the clip ends swollen. Scaling the body bone also enlarges the head
    // and arms below it, but not the legs, which hang from the root.
    c->Key(BODY, TransformProperty::LocalScale, 0.9f, {1.5f, 1.3f, 1.5f}, KeyInterpolation::Smooth);
    c->Key(ARM_L, ROT, 0.9f, {0, 0, 80}).Key(ARM_R, ROT, 0.9f, {0, 0, -80});
    c->Event(0.9f, EnemyAnimatorContract::EVENT_TRIGGER_ANIMATION_END);
    return c;
}

// Carries no end event; the controller leaves this state by exit time instead.
ClipPtr Hit(const std::string& p) {
    ClipPtr c = Clip(p, "Hit", 0.3f, false);
    Rest(*c, 0.0f);
    c->Key(BODY, ROT, 0.1f, {-18, 0, 0}).Key(HEAD, ROT, 0.1f, {-20, 0, 0});
    Rest(*c, 0.3f);
    return c;
}

ClipPtr Die(const std::string& p) {
    ClipPtr c = Clip(p, "Die", 0.7f, false);
    Rest(*c, 0.0f);
    // The last keys leave the body lying down and the clip does not loop, so the enemy stays on
    // the ground.
    c->Key(BODY, ROT, 0.7f, {-85, 0, 0}, KeyInterpolation::Smooth).Key(BODY, POS, 0.7f, {0, -0.5f, 0});
    c->Key(ARM_L, ROT, 0.7f, {-150, 0, 0}).Key(ARM_R, ROT, 0.7f, {-150, 0, 0});
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> EnemyAnimatorContract::BuildController(
    const std::string& clipPrefix, float tempo) {
    using eng::AnimatorConditionMode;
    using eng::AnimatorParameterType;
    using eng::AnimatorState;
    auto controller = std::make_shared<eng::AnimatorController>();
    // Each boolean leads to its state, in this order of precedence.
    const std::vector<std::pair<std::string, AnimatorState>> actions = {
        {IS_EXPLODING, AnimatorState::FromClip("Explode", Explode(clipPrefix))},
        {IS_ATTACKING, AnimatorState::FromClip("Attack", Attack(clipPrefix))},
        {IS_THROWING_BARREL, AnimatorState::FromClip("Throw", Throw(clipPrefix, "Throw", 0.65f))},
        {IS_SHOOTING, AnimatorState::FromClip("Shoot", Shoot(clipPrefix))},
        {IS_PLACING_LADDER,
         AnimatorState::FromClip("PlaceLadder", Lean(clipPrefix, "PlaceLadder", 1.0f, 30, -120))},
        {IS_PUSHING, AnimatorState::FromClip("Push", Lean(clipPrefix, "Push", 0.8f, 25, -80))},
        {IS_CLIMBING, AnimatorState::FromClip("Climb", Climb(clipPrefix))},
        {IS_RUNNING, AnimatorState::FromClip("Run", Run(clipPrefix, tempo))},
    };
    // Every action gets its own boolean, so adding an entry to the list also creates its
    // parameter, state and transitions.
    for (const auto& [parameter, state] : actions)
        controller->Parameters.push_back({parameter, AnimatorParameterType::Bool});
    controller->Parameters.push_back({ON_SHIELD_DESTROYED, AnimatorParameterType::Trigger});

    eng::AnimatorLayer base;
    base.Name = "Base Layer";
    base.States.push_back(AnimatorState::FromClip(STATE_IDLE, Idle(clipPrefix)));
    for (const auto& [parameter, state] : actions) base.States.push_back(state);
    base.States.push_back(AnimatorState::FromClip(STATE_HIT, Hit(clipPrefix)));
    base.States.push_back(AnimatorState::FromClip(STATE_DIE, Die(clipPrefix)));
    // Reuses the hit motion under a separate state that the trigger can enter. The loops below
    // compare against this literal name, so all of them must change together.
    base.States.push_back(AnimatorState::FromClip("ShieldDestroyed", Hit(clipPrefix)));

    for (const auto& [parameter, state] : actions) {
        // Each action can be entered from idle and from the seven other actions, which makes eight
        // transitions per action.
        for (const eng::AnimatorState& from : base.States) {
            // A hit or a stagger plays to its end before the brain's state takes over again.
            if (from.Name == state.Name || from.Name == STATE_DIE || from.Name == STATE_HIT ||
                from.Name == "ShieldDestroyed")
                continue;
            eng::AnimatorTransition enter{from.Name, state.Name, {{AnimatorConditionMode::If, parameter}}};
            enter.Duration = 0.1f;
            base.Transitions.push_back(enter);
        }
        // When its boolean drops, an action falls back to idle, with a slightly longer blend than
        // on entry.
        eng::AnimatorTransition leave{state.Name, STATE_IDLE, {{AnimatorConditionMode::IfNot, parameter}}};
        leave.Duration = 0.15f;
        base.Transitions.push_back(leave);
    }
    for (const std::string& back : {STATE_HIT, std::string("ShieldDestroyed")}) {
        // With no condition, the exit time alone ends these states, so no brain has to reset
        // anything.
        eng::AnimatorTransition done{back, STATE_IDLE, {}};
        done.HasExitTime = true;
        done.Duration = 0.1f;
        base.Transitions.push_back(done);
    }
    for (const eng::AnimatorState& from : base.States) {
        // Death is left out so that a shield breaking late cannot raise a fallen enemy, and the
        // stagger so that it does not restart itself. A hit may be interrupted.
        if (from.Name == STATE_DIE || from.Name == "ShieldDestroyed") continue;
        eng::AnimatorTransition stagger{
            from.Name, "ShieldDestroyed", {{AnimatorConditionMode::If, ON_SHIELD_DESTROYED}}};
        stagger.Duration = 0.05f;
        base.Transitions.push_back(stagger);
    }
    controller->Layers = {base};
    return controller;
}
