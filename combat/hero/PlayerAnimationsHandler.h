/*
 * Declares the animator settings and the private state behind the run blend and the shot layer.
 * The public fields have to be filled in before Initialize, which turns clip names into hashes and
 * builds the lookup by weapon kind.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/hero/WeaponAnimationClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IAnimatedHero;
namespace eng {
class Animator;
class Transform;
class Tween;
}  // namespace eng

// Drives the hero's animator: the clip set of its weapon kind, the run blend and the shot cycle, whose shoot
// event is when the arrows leave.
class PlayerAnimationsHandler : public eng::Component {
public:
    static int IsNeedToShoot();
    static int ForwardSpeed();
    static int StrafeSpeed();

    // The handler returns early or skips its animator work while this is null.
    eng::Ref<eng::Animator> _playerAnimator;
    eng::Ref<eng::Transform> _fakeArrow;
    std::vector<WeaponAnimationClips> weaponAnimations;
    float stateTransitionDuration = 0.25f;
    float layerTransitionDuration = 0.25f;
    // Share of the gap to the target closed per call, clamped to 0 to 1 when used; 1 means no
    // smoothing.
    float lerpValue = 0.2f;

    void Initialize(IAnimatedHero* playerController);
    void LaunchShotAnimation();
    void StopShotAnimation();
    void UpdateRunAnimationStatus(float moveMMagnitude, float strafe);
    void PauseHandler();
    void ResumeHandler();
    void AnimationTrigger_ShowArrow();
    void AnimationTrigger_ShootTrigger();

    float CurrentMove() const { return currentMove; }
    float CurrentStrafe() const { return currentStrafe; }
    int UpperLayerIndex() const { return upperLayerIndex; }

private:
    void FadeUpperLayerTo(float weight);

    std::map<::WeaponType, WeaponAnimationClips> weaponAnimationsDictionary;
    ::WeaponType currentWeaponType = ::WeaponType::Bow;
    IAnimatedHero* _playerController = nullptr;
    float _beforePauseAnimatorSpeed = 1.0f;
    // Negative means no upper layer was found, and weight fades are then skipped.
    int upperLayerIndex = -1;
    int IdleHash = 0;
    int RunHash = 0;
    std::vector<int> ShootHash;
    // The current layer fade, kept so the next one can kill it.
    std::shared_ptr<eng::Tween> layerTween;
    float currentMove = 0.0f;
    float currentStrafe = 0.0f;
};
