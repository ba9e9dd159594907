/*
 * Turns the hero's movement and shots into animator state. Initialize picks the clips of the
 * current weapon kind, hashes their names and hooks the animation events, so it must run before a
 * shot can play. A shot fades the upper layer in, and the clip's shoot event then fades it out and
 * calls the hero back to release the arrows. Movement takes a separate path, smoothed into two
 * animator floats.
 */
#include "combat/hero/PlayerAnimationsHandler.h"

#include <algorithm>

#include "combat/hero/IAnimatedHero.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

// The hash is computed on the first call and kept in a function-local static, so later calls skip
// the string work.
int PlayerAnimationsHandler::IsNeedToShoot() {
    static const int hash = eng::Animator::StringToHash("isNeedToShoot");
    return hash;
}

int PlayerAnimationsHandler::ForwardSpeed() {
    static const int hash = eng::Animator::StringToHash("ForwardSpeed");
    return hash;
}

int PlayerAnimationsHandler::StrafeSpeed() {
    static const int hash = eng::Animator::StringToHash("StrafeSpeed");
    return hash;
}

void PlayerAnimationsHandler::Initialize(IAnimatedHero* playerController) {
    _playerController = playerController;
    weaponAnimationsDictionary.clear();
    // emplace keeps the first entry for a weapon kind; a later duplicate in the list is ignored.
    for (const WeaponAnimationClips& clips : weaponAnimations)
        weaponAnimationsDictionary.emplace(clips.WeaponType, clips);
    currentWeaponType =
        playerController != nullptr ? playerController->CurrentWeaponType() : ::WeaponType::Bow;
    // at() throws when the kind has no entry, so weaponAnimations must cover each weapon the hero
    // can carry, and Bow when there is no controller.
    const WeaponAnimationClips& clips = weaponAnimationsDictionary.at(currentWeaponType);
    IdleHash = eng::Animator::StringToHash(clips.Idle);
    RunHash = eng::Animator::StringToHash(clips.Run);
    // Cleared first, so a repeated Initialize does not mix in the clips of the previous weapon.
    ShootHash.clear();
    for (const std::string& shoot : clips.Shoot) ShootHash.push_back(eng::Animator::StringToHash(shoot));

    eng::Animator* animator = _playerAnimator.Get();
    if (animator == nullptr) return;
    animator->CrossFade(IdleHash, stateTransitionDuration);
    animator->CrossFade(RunHash, stateTransitionDuration);
    upperLayerIndex = animator->GetLayerIndex("UpperLayer");
    if (upperLayerIndex >= 0) animator->SetLayerWeight(upperLayerIndex, 0.0f);
    // The callback captures this handler by raw pointer, so the handler must live as long as the
    // animator can raise events.
    animator->OnAnimationEvent = [this](const std::string& name) {
        if (name == "AnimationTrigger_ShowArrow") AnimationTrigger_ShowArrow();
        if (name == "AnimationTrigger_ShootTrigger") AnimationTrigger_ShootTrigger();
    };
}

void PlayerAnimationsHandler::FadeUpperLayerTo(float weight) {
    // The running fade is killed first; otherwise a fade to 0 and a new fade to 1 would both write
    // the same layer weight.
    if (layerTween) layerTween->Kill();
    layerTween.reset();
    eng::Animator* animator = _playerAnimator.Get();
    if (animator == nullptr || upperLayerIndex < 0) return;
    eng::Ref<eng::Animator> ref(animator);
    const int layer = upperLayerIndex;
    layerTween =
        eng::Tweens::To<float>([ref, layer] { return ref ? ref.Get()->GetLayerWeight(layer) : 0.0f; },
                               [ref, layer](const float& w) {
                                   if (ref) ref.Get()->SetLayerWeight(layer, w);
                               },
                               weight, layerTransitionDuration);
}

void PlayerAnimationsHandler::LaunchShotAnimation() {
    eng::Animator* animator = _playerAnimator.Get();
    if (animator == nullptr) return;
    animator->SetBool(IsNeedToShoot(), true);
    // With no shoot clips the layer still fades in, but no clip is started.
    if (!ShootHash.empty())
        animator->CrossFade(ShootHash[eng::Random::Range(0, static_cast<int>(ShootHash.size()))],
                            stateTransitionDuration, upperLayerIndex);
    FadeUpperLayerTo(1.0f);
}

void PlayerAnimationsHandler::StopShotAnimation() {
    eng::Animator* animator = _playerAnimator.Get();
    if (animator == nullptr) return;
    animator->SetBool(IsNeedToShoot(), false);
    animator->CrossFade(IdleHash, stateTransitionDuration, upperLayerIndex);
    FadeUpperLayerTo(0.0f);
}

void PlayerAnimationsHandler::AnimationTrigger_ShowArrow() {
    if (eng::Transform* arrow = _fakeArrow.Get()) arrow->GetGameObject().SetActive(true);
}

// The shot is stopped before the hero is told to shoot, so a new shot begun inside that call is
// not cancelled by this one's fade-out.
void PlayerAnimationsHandler::AnimationTrigger_ShootTrigger() {
    if (eng::Transform* arrow = _fakeArrow.Get()) arrow->GetGameObject().SetActive(false);
    StopShotAnimation();
    if (_playerController != nullptr) _playerController->LaunchShootAction();
}

void PlayerAnimationsHandler::UpdateRunAnimationStatus(float moveMMagnitude, float strafe) {
    // Per call, that is per frame: the mover calls once a frame.
    const float t = std::clamp(lerpValue, 0.0f, 1.0f);
    // Closes a fixed share of the remaining gap. With lerpValue 0.2 and a target of 1, currentMove
    // goes 0, 0.2, 0.36, 0.488. The clamp on the share prevents overshooting.
    currentMove += (moveMMagnitude - currentMove) * t;
    currentStrafe += (strafe - currentStrafe) * t;
    if (eng::Animator* animator = _playerAnimator.Get()) {
        animator->SetFloat(ForwardSpeed(), currentMove);
        animator->SetFloat(StrafeSpeed(), currentStrafe);
    }
}

// Must alternate with ResumeHandler: a second pause in a row would save the speed 0 and the resume
// would then restore it. PlayerController ensures this with its _isPaused check.
void PlayerAnimationsHandler::PauseHandler() {
    eng::Animator* animator = _playerAnimator.Get();
    if (animator == nullptr) return;
    _beforePauseAnimatorSpeed = animator->Speed;
    animator->Speed = 0.0f;
}

void PlayerAnimationsHandler::ResumeHandler() {
    if (eng::Animator* animator = _playerAnimator.Get()) animator->Speed = _beforePauseAnimatorSpeed;
}
