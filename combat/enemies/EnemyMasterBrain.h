#pragma once

#include "combat/abilities/config/ElectrickShotConfig.h"
#include "combat/enemies/EnemyUnitStats.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Enemy;
class IEnemyActionHandler;
class EnemyActionHandler_Run;
class EnemyActionHandler_IceSlide;
class EnemyActionHandler_Climb;
class EnemyActionHandler_AttackMele;
class EnemyActionHandler_ProjectileThrow;
class EnemyActionHandler_PlaceLadder;
class EnemyActionHandler_FlyInCatapult;
class EnemyActionHandler_ClimbBarricade;
class EnemyActionHandler_Shooter;
class EnemyActionHandler_Exploder;
class EnemyActionHandler_PushTrain;
class RuntimeShieldHandler;
namespace eng {
class Collider;
}

// A regular enemy's brain: exactly one current action handler, switched only by the tags of the trigger
// areas the enemy enters, by the ends of its climb, slide and flight tweens, by its model's animation
// events and by the hero coming into or out of its melee reach. A missing handler means the kind cannot
// do that activity.
class EnemyMasterBrain : public eng::Component {
public:
    // Template wiring.
    eng::Ref<EnemyActionHandler_Run> _runHandler;
    eng::Ref<EnemyActionHandler_IceSlide> _slideHandler;
    eng::Ref<EnemyActionHandler_Climb> _climbHandler;
    eng::Ref<EnemyActionHandler_AttackMele> _attackHandler;
    eng::Ref<EnemyActionHandler_ProjectileThrow> _projectileThrowHandler;
    eng::Ref<EnemyActionHandler_PlaceLadder> _placeLadderHandler;
    eng::Ref<EnemyActionHandler_FlyInCatapult> _flyInCatapultHandler;
    eng::Ref<EnemyActionHandler_ClimbBarricade> _barricadeClimbHnadler;
    eng::Ref<EnemyActionHandler_Shooter> _shooterHandler;
    eng::Ref<EnemyActionHandler_Exploder> _explosionHandler;
    eng::Ref<EnemyActionHandler_PushTrain> _pushHandler;
    eng::Ref<RuntimeShieldHandler> _shieldHandler;
    eng::Ref<eng::Animator> _animator;
    eng::Ref<eng::Transform> Me;       // what the climb, slide and flight tweens move
    eng::Ref<eng::Transform> Rotator;  // the model, turned while climbing

    void Initialize(Enemy* thisEnemy, const EnemyUnitStats& stats, eng::Transform* walltTarget);
    void Launch();
    void Suicide();
    void ReleaseFromTrain();
    void ForceSitInCatapult();
    bool CanLaunchInCatapult() const { return _flyInCatapultHandler.Get() != nullptr; }
    void CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration);
    void EnemyAdditionalDeathLogic();
    void AdditionalDamageLoficChekc();
    void PauseLogic();
    void ResumeLogic();
    void UpdateMaxSpeed(float multuplyer);
    void ReturnOriginalSpeed();
    void TryToApplyKnockback(const ElectrickShotConfig& config);
    void ForceRemoveShield();
    void ForceRemoveLadder();
    void NotifyAnimatorThatShieldBroke();

    // Ends of climbs, slides, flights, throws and attack cycles.
    void StandOnWallAfterClimbing();
    void StandOnFloorAfterBarricade();
    void ReleaseFromIceSlide();
    bool TryToContinuePucnhing();
    void HandleProjectileThrown();
    void TryToStartAttack();
    void TryToEndAttack();
    void DetectPlayerMekeRange_Enter();
    void DetectPlayerMekeRange_Exit();

    void LaunchAnimation_Run(bool isRunning);
    void LaunchAnimation_Climb(bool isClimbing);
    void LaunchAnimation_Attack(bool isAttacking);
    void LaunchAnimation_ThrowProjectile(bool isThrowing);
    void LaunchAnimation_Shoot(bool isShooting);
    void LaunchAnimation_PlaceLadder(bool isClimbing);
    void LaunchAnimation_Explosion(bool isExploding);
    void LaunchAnimation_Push(bool isPushing);

    void OnTriggerEnter(eng::Collider& other) override;

    Enemy* GetEnemy() const;
    bool CanSlideOnIce() const { return _canSlideOnIce; }
    bool IsTransitionsBlocked() const { return _isTransitionsBlocked; }
    bool CanSeeEnemy() const { return _canSeeEnemy; }
    IEnemyActionHandler* CurrentHandler() const { return _currentHandler; }
    // The transform the handlers move: `Me`, else the enemy's own.
    eng::Transform& MovedTransform() const;

private:
    void SwitchTo(IEnemyActionHandler* handler);
    void SetAnimatorBool(int hash, bool value);
    bool HandleBarricadeEnter(eng::Collider& other);
    bool HandleWallEnter(eng::Collider& other);
    bool HandleDynamicLadderEnter(eng::Collider& other);
    bool HandleLadderDropArea(eng::Collider& other);
    bool HandleIceArea(eng::Collider& other);

    eng::Ref<Enemy> _thisEnemy;
    bool _canSlideOnIce = false;
    bool _isTransitionsBlocked = false;
    bool _canSeeEnemy = false;
    IEnemyActionHandler* _currentHandler = nullptr;
    float _beforePauseAnimationSpeed = 1.0f;
    float _originalAnimatorSpeed = 1.0f;
};
