/*
 * Builds the heroes' animations in code: key-framed idle, run and shot clips, put together into
 * one two-layer controller per weapon kind. Idle and run are the same motion for each kind, and
 * only the shot differs by weapon. State names are the weapon kind's name plus a suffix, spelled
 * separately in ClipsFor and ControllerFor, so a suffix must change in both. Finished controllers
 * stay in a static map and are handed out as shared, read-only objects.
 */
#include "combat/hero/models/HeroAnimatorContract.h"

#include <map>

#include "combat/units/models/ModelParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/serial/fields/EnumNames.h"

using eng::AnimationClip;
using eng::KeyInterpolation;
using eng::TransformProperty;

namespace {

using namespace ModelParts;

using ClipPtr = std::shared_ptr<AnimationClip>;

// Keys the zero pose at one time. Clips call it at their start and end, so a looping clip meets
// itself without a jump. With `legs` false no leg keys are written, which lets the shot clip leave
// the legs to the base layer.
void Rest(AnimationClip& clip, float time, bool legs) {
    for (const std::string* bone : {&HEAD, &ARM_L, &ARM_R})
        clip.Key(*bone, ROT, time, {0, 0, 0}, KeyInterpolation::Smooth);
    if (legs)
        for (const std::string* bone : {&LEG_L, &LEG_R})
            clip.Key(*bone, ROT, time, {0, 0, 0}, KeyInterpolation::Smooth);
    clip.Key(BODY, ROT, time, {0, 0, 0}, KeyInterpolation::Smooth);
    clip.Key(BODY, POS, time, {0, 0, 0}, KeyInterpolation::Smooth);
}

ClipPtr Idle(const std::string& p) {
    auto c = std::make_shared<AnimationClip>(p + "_Idle", 1.6f, true);
    Rest(*c, 0.0f, true);
    c->Key(BODY, POS, 0.8f, {0, -0.03f, 0}, KeyInterpolation::Smooth).Key(ARM_L, ROT, 0.8f, {0, 0, 5});
    c->Key(ARM_R, ROT, 0.8f, {0, 0, -5});
    Rest(*c, 1.6f, true);
    return c;
}

ClipPtr Run(const std::string& p) {
    const float t = 0.5f;
    auto c = std::make_shared<AnimationClip>(p + "_Run", t, true);
    Rest(*c, 0.0f, true);
    // The strides peak at 0.125 and 0.375 of the 0.5 clip: s is 1, then -1, so the left leg goes
    // to 45 and then -45 degrees while the arm on the same side swings the other way. Body lean
    // and lift are equal in both strides.
    for (float at : {0.25f, 0.75f}) {
        const float s = at < 0.5f ? 1.0f : -1.0f;
        c->Key(LEG_L, ROT, t * at, {45 * s, 0, 0}).Key(LEG_R, ROT, t * at, {-45 * s, 0, 0});
        c->Key(ARM_L, ROT, t * at, {-35 * s, 0, 0}).Key(ARM_R, ROT, t * at, {35 * s, 0, 0});
        c->Key(BODY, ROT, t * at, {10, 0, 0}).Key(BODY, POS, t * at, {0, 0.07f, 0});
    }
    Rest(*c, t, true);
    return c;
}

// The draw, the release at the shoot event and the follow-through; poses the upper body only.
ClipPtr Shoot(const std::string& p, WeaponType kind) {
    auto c = std::make_shared<AnimationClip>(p + "_Shoot", 0.5f, false);
    Rest(*c, 0.0f, false);
    switch (kind) {
        case WeaponType::Bow:  // left arm holds the bow out, right arm draws back
            c->Key(ARM_L, ROT, 0.2f, {-90, 0, 0}).Key(ARM_R, ROT, 0.2f, {-90, 0, -40});
            c->Key(ARM_L, ROT, 0.3f, {-90, 0, 0}).Key(ARM_R, ROT, 0.3f, {-80, 0, 20});
            break;
        case WeaponType::Gun:  // right arm up, a kick at the shot
            c->Key(ARM_R, ROT, 0.2f, {-90, 0, 0}).Key(ARM_R, ROT, 0.3f, {-115, 0, 0});
            break;
        case WeaponType::Staff:  // staff raised high and swung forward
            c->Key(ARM_R, ROT, 0.2f, {-160, 0, 0}).Key(ARM_R, ROT, 0.3f, {-70, 0, 0});
            c->Key(BODY, ROT, 0.3f, {12, 0, 0});
            break;
        default:  // a throw over the shoulder
            c->Key(ARM_R, ROT, 0.2f, {-170, 0, 0}).Key(ARM_R, ROT, 0.3f, {-40, 0, 0});
            c->Key(BODY, ROT, 0.2f, {0, 25, 0}).Key(BODY, ROT, 0.3f, {10, -15, 0});
            break;
    }
    Rest(*c, 0.5f, false);
    // The shoot event shares time 0.3 with the release keys above, so the two must move together.
    // The arrow appears at 0.15, before the draw pose is reached at 0.2.
    c->Event(0.15f, HeroAnimatorContract::EVENT_SHOW_ARROW).Event(0.3f, HeroAnimatorContract::EVENT_SHOOT);
    return c;
}

}  // namespace

WeaponAnimationClips HeroAnimatorContract::ClipsFor(WeaponType weaponType) {
    const std::string p = eng::EnumToString(weaponType);
    return {weaponType, p + "_Idle", p + "_Run", {p + "_Shoot"}};
}

std::shared_ptr<const eng::AnimatorController> HeroAnimatorContract::ControllerFor(WeaponType weaponType) {
    static std::map<WeaponType, std::shared_ptr<const eng::AnimatorController>> controllers;
    // The lookup inserts an empty entry for a new kind; the reference lets the finished controller
    // be stored in it at the end.
    auto& controller = controllers[weaponType];
    if (controller) return controller;
    const std::string p = eng::EnumToString(weaponType);
    auto built = std::make_shared<eng::AnimatorController>();
    built->Parameters = {{IS_NEED_TO_SHOOT, eng::AnimatorParameterType::Bool},
                         {FORWARD_SPEED, eng::AnimatorParameterType::Float},
                         {STRAFE_SPEED, eng::AnimatorParameterType::Float}};
    ClipPtr idle = Idle(p);
    eng::AnimatorLayer base;
    base.Name = "Base";
    base.States = {eng::AnimatorState::FromClip(p + "_Idle", idle),
                   eng::AnimatorState::FromClip(p + "_Run", Run(p))};
    eng::AnimatorLayer upper;
    upper.Name = UPPER_LAYER;
    // At weight 0 the upper layer starts without influence, so the base layer shows alone until
    // the weight is raised.
    upper.Weight = 0.0f;
    upper.States = {eng::AnimatorState::FromClip(p + "_Idle", idle),
                    eng::AnimatorState::FromClip(p + "_Shoot", Shoot(p, weaponType))};
    built->Layers = {base, upper};
    controller = built;
    return controller;
}
