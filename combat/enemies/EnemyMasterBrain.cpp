/*
 * Runs an enemy as a state machine over its action handlers. Initialize gives the wired handlers
 * their data, then Launch enters pushing or running; after that SwitchTo makes the changes.
 * Trigger areas pick the next handler in OnTriggerEnter, and callbacks at the end of an action
 * mostly lead back to running. Climbs and ice slides set _isTransitionsBlocked, which makes
 * further areas ignored. Whether the hero is in reach is tracked during any action, because the
 * choice between fighting and running may come later.
 */
#include "combat/enemies/EnemyMasterBrain.h"

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/RuntimeShieldHandler.h"
#include "combat/enemies/handlers/EnemyActionHandler_AttackMele.h"
#include "combat/enemies/handlers/EnemyActionHandler_Climb.h"
#include "combat/enemies/handlers/EnemyActionHandler_ClimbBarricade.h"
#include "combat/enemies/handlers/EnemyActionHandler_Exploder.h"
#include "combat/enemies/handlers/EnemyActionHandler_FlyInCatapult.h"
#include "combat/enemies/handlers/EnemyActionHandler_IceSlide.h"
#include "combat/enemies/handlers/EnemyActionHandler_PlaceLadder.h"
#include "combat/enemies/handlers/EnemyActionHandler_ProjectileThrow.h"
#include "combat/enemies/handlers/EnemyActionHandler_PushTrain.h"
#include "combat/enemies/handlers/EnemyActionHandler_Run.h"
#include "combat/enemies/handlers/EnemyActionHandler_Shooter.h"
#include "combat/enemies/siege/IBarricadeClimbSpot.h"
#include "combat/enemies/siege/IClimbersLadder.h"
#include "combat/enemies/siege/ILadderDropArea.h"
#include "combat/enemies/siege/IWallClimbSpot.h"
#include "combat/units/UnitsSceneContext.h"
#include "combat/units/models/EnemyAnimatorContract.h"
#include "combat/waves/IceArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "frame/logging/TagConstantsContainer.h"

namespace {

using Contract = EnemyAnimatorContract;

// Animator parameters are set by hash. Callers keep the result in a static local, so a name is
// hashed once for all enemies.
int Hash(const std::string& name) {
    return eng::Animator::StringToHash(name);
}

// The component of type T on the object `levels` parents above `collider`'s, or null.
template <typename T>
T* OnAncestor(const eng::Collider& collider, int levels) {
    // Zero levels means the collider's own object, 1 its parent, 2 its grandparent. Running out of
    // parents gives null, which the area rules treat as a missing piece.
    eng::Transform* transform = &collider.GetTransform();
    for (int i = 0; i < levels && transform != nullptr; ++i) transform = transform->GetParent();
    return transform ? transform->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

Enemy* EnemyMasterBrain::GetEnemy() const {
    return _thisEnemy.Get();
}

eng::Transform& EnemyMasterBrain::MovedTransform() const {
    eng::Transform* me = Me.Get();
    return me ? *me : GetTransform();
}

void EnemyMasterBrain::Initialize(Enemy* thisEnemy, const EnemyUnitStats& stats,
                                  eng::Transform* walltTarget) {
    // Set before the handlers are initialized, so GetEnemy already answers while they set
    // themselves up.
    _thisEnemy = thisEnemy;
    if (eng::Animator* animator = _animator.Get()) _originalAnimatorSpeed = animator->Speed;
    _canSlideOnIce = stats.CanSlideOnIce;
    eng::Transform* hero = UnitsSceneContext::PlayerTransform.Get();
    if (auto* run = _runHandler.Get()) run->Initialize(this, stats.MoveSpeed, walltTarget, hero);
    if (auto* climb = _climbHandler.Get()) climb->Initialize(this);
    if (auto* attack = _attackHandler.Get()) attack->Initialize(this, hero, stats.AttackPoints);
    if (auto* shield = _shieldHandler.Get()) shield->Initialize(this, stats.MaxHealth, hero);
    if (auto* push = _pushHandler.Get()) push->Initialize(this);
    if (auto* thrower = _projectileThrowHandler.Get()) thrower->Initialize(this, hero);
    if (auto* ladder = _placeLadderHandler.Get()) ladder->Initialize(this);
    if (auto* fly = _flyInCatapultHandler.Get()) fly->Initialize(this);
    if (auto* barricade = _barricadeClimbHnadler.Get()) barricade->Initialize(this);
    if (auto* shooter = _shooterHandler.Get()) shooter->Initialize(this, hero);
    if (auto* exploder = _explosionHandler.Get()) exploder->Initialize(this);
    // A kind may carry the slide handler while its stats forbid sliding. It then stays
    // uninitialized, and HandleIceArea tests the same flag before entering it.
    if (auto* slide = _slideHandler.Get(); slide && stats.CanSlideOnIce)
        slide->Initialize(this, stats.MoveSpeed);
    if (_placeLadderHandler.Get() && thisEnemy) thisEnemy->SetCanBeTarget(false);
    // Comes last, since entering the first handler relies on the data given above.
    Launch();
}

// Sets the first handler directly, with no Exit on an earlier one, so it belongs at the start of a
// life; later changes go through SwitchTo.
void EnemyMasterBrain::Launch() {
    if (EnemyActionHandler_PushTrain* push = _pushHandler.Get()) {
        // A pusher is carried along by its parent, the train, until ReleaseFromTrain detaches it,
        // so the agent must not steer it meanwhile.
        if (auto* run = _runHandler.Get()) run->DisableNavmeshAgentLogic();
        _currentHandler = push;
        push->Enter();
        return;
    }
    _currentHandler = _runHandler.Get();
    if (_currentHandler) _currentHandler->Enter();
}

// A null handler leaves the current action running, which is how a kind passes by an area it has
// no ability for. Exit comes before Enter so the old action's cleanup can't undo the new one's
// setup, and the pointer changes before Enter so that a switch made inside Enter exits the right
// handler. Switching to the current handler restarts it.
void EnemyMasterBrain::SwitchTo(IEnemyActionHandler* handler) {
    if (handler == nullptr) return;
    if (_currentHandler) _currentHandler->Exit();
    _currentHandler = handler;
    handler->Enter();
}

void EnemyMasterBrain::Suicide() {
    if (Enemy* enemy = _thisEnemy.Get()) enemy->Die();
}

void EnemyMasterBrain::ReleaseFromTrain() {
    SwitchTo(_runHandler.Get());
}

// Ask CanLaunchInCatapult first: without a flight handler the ladder is dropped, yet the current
// action goes on.
void EnemyMasterBrain::ForceSitInCatapult() {
    // A ladder carrier flies without its ladder: carrying it, it stays untargetable, and on the wall it
    // would fight the hero for good out of every shot.
    ForceRemoveLadder();
    SwitchTo(_flyInCatapultHandler.Get());
}

// Hands over the flight data without changing the current handler, so ForceSitInCatapult has to
// come first.
void EnemyMasterBrain::CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration) {
    if (auto* fly = _flyInCatapultHandler.Get()) fly->LaunchFly(landPoint, flyDuration);
}

// Tells the exploder of the death whichever handler is current, so this doesn't depend on having
// reached the wall.
void EnemyMasterBrain::EnemyAdditionalDeathLogic() {
    if (auto* exploder = _explosionHandler.Get()) exploder->DeathExplosion();
}

void EnemyMasterBrain::AdditionalDamageLoficChekc() {
    RuntimeShieldHandler* shield = _shieldHandler.Get();
    Enemy* enemy = _thisEnemy.Get();
    // The threshold is in health points, not a fraction, and reaching it exactly is enough. Later
    // hits below it pass the test again and repeat the call.
    if (shield && enemy && static_cast<float>(enemy->Health_Current) <= shield->HpLeftMinToDetach())
        shield->LaunchShieldRemoveAnimation();
}

void EnemyMasterBrain::PauseLogic() {
    if (eng::Animator* animator = _animator.Get()) {
        // Saves the speed of the moment, not the original, so a slowdown outlives the pause: 0.5
        // becomes 0, then 0.5 again on resume. Pause and resume must alternate, as a second pause
        // in a row would save the 0.
        _beforePauseAnimationSpeed = animator->Speed;
        animator->Speed = 0.0f;
    }
    if (_currentHandler) _currentHandler->PauseHandler();
}

void EnemyMasterBrain::ResumeLogic() {
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _beforePauseAnimationSpeed;
    if (_currentHandler) _currentHandler->ResumeHandler();
}

// Multiplies the speed stored in Initialize, not the present one, so multipliers replace each
// other: from 1.0, a 0.5 followed by a 0.8 gives 0.8, not 0.4.
void EnemyMasterBrain::UpdateMaxSpeed(float multuplyer) {
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _originalAnimatorSpeed * multuplyer;
    if (auto* run = _runHandler.Get()) run->ModifyMovementSpeed(multuplyer);
}

void EnemyMasterBrain::ReturnOriginalSpeed() {
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _originalAnimatorSpeed;
    if (auto* run = _runHandler.Get()) run->ReturnOriginalSpeed();
}

void EnemyMasterBrain::TryToApplyKnockback(const ElectrickShotConfig& config) {
    EnemyActionHandler_Run* run = _runHandler.Get();
    // Knockback applies just while running, as climbs, slides and flights move the transform by
    // their own tweens. The null test matters because a missing run handler would otherwise equal
    // a missing current handler.
    if (run != nullptr && _currentHandler == run)
        run->ApplyKnockback(static_cast<float>(config.Force), config.Duration);
}

// Drops the shield before a climb. Kinds without a shield handler return early, so no trigger is
// set on their animator.
void EnemyMasterBrain::ForceRemoveShield() {
    RuntimeShieldHandler* shield = _shieldHandler.Get();
    if (shield == nullptr) return;
    shield->LaunchShieldRemoveAnimation();
    NotifyAnimatorThatShieldBroke();
}

void EnemyMasterBrain::ForceRemoveLadder() {
    if (auto* ladder = _placeLadderHandler.Get()) ladder->ForceRemoveLadder();
}

void EnemyMasterBrain::NotifyAnimatorThatShieldBroke() {
    static const int ON_SHIELD_DESTROYED = Hash(Contract::ON_SHIELD_DESTROYED);
    if (eng::Animator* animator = _animator.Get()) animator->SetTrigger(ON_SHIELD_DESTROYED);
}

void EnemyMasterBrain::StandOnWallAfterClimbing() {
    if (Enemy* enemy = _thisEnemy.Get()) enemy->AnimateLandParticles();
    // Told before the switch, so the run handler already knows it is on the wall when it is
    // entered.
    if (auto* run = _runHandler.Get()) run->NotifyThatEnemyIsOnWall();
    // The handler test lets a kind without a melee attack run on; SwitchTo with null would leave
    // it in the finished climb. The block set when the climb began isn't lifted here, so areas met
    // on the wall stay ignored.
    if (_attackHandler.Get() != nullptr && _canSeeEnemy)
        SwitchTo(_attackHandler.Get());
    else
        SwitchTo(_runHandler.Get());
}

void EnemyMasterBrain::StandOnFloorAfterBarricade() {
    SwitchTo(_runHandler.Get());
    // Lifts the block set by HandleBarricadeEnter, so the wall and ladder areas beyond the
    // barricade count again.
    _isTransitionsBlocked = false;
}

void EnemyMasterBrain::ReleaseFromIceSlide() {
    SwitchTo(_runHandler.Get());
    _isTransitionsBlocked = false;
}

// True means the swing may repeat and changes nothing; false means the brain has already switched
// to running.
bool EnemyMasterBrain::TryToContinuePucnhing() {
    if (!_canSeeEnemy) {
        SwitchTo(_runHandler.Get());
        return false;
    }
    return true;
}

void EnemyMasterBrain::HandleProjectileThrown() {
    SwitchTo(_runHandler.Get());
}

void EnemyMasterBrain::TryToStartAttack() {
    SwitchTo(_attackHandler.Get());
}

void EnemyMasterBrain::TryToEndAttack() {
    SwitchTo(_runHandler.Get());
}

void EnemyMasterBrain::DetectPlayerMekeRange_Enter() {
    // Updated before the handler hears of it, so CanSeeEnemy is current during the call. It is
    // kept even when the present action has no use for it, because StandOnWallAfterClimbing reads
    // it later.
    _canSeeEnemy = true;
    if (_currentHandler) _currentHandler->DetectPlayerMekeRange_Enter();
}

void EnemyMasterBrain::DetectPlayerMekeRange_Exit() {
    _canSeeEnemy = false;
    if (_currentHandler) _currentHandler->DetectPlayerMekeRange_Exit();
}

void EnemyMasterBrain::SetAnimatorBool(int hash, bool value) {
    if (eng::Animator* animator = _animator.Get()) animator->SetBool(hash, value);
}

void EnemyMasterBrain::LaunchAnimation_Run(bool isRunning) {
    static const int ID = Hash(Contract::IS_RUNNING);
    SetAnimatorBool(ID, isRunning);
}
void EnemyMasterBrain::LaunchAnimation_Climb(bool isClimbing) {
    static const int ID = Hash(Contract::IS_CLIMBING);
    SetAnimatorBool(ID, isClimbing);
}
void EnemyMasterBrain::LaunchAnimation_Attack(bool isAttacking) {
    static const int ID = Hash(Contract::IS_ATTACKING);
    SetAnimatorBool(ID, isAttacking);
}
void EnemyMasterBrain::LaunchAnimation_ThrowProjectile(bool isThrowing) {
    static const int ID = Hash(Contract::IS_THROWING_BARREL);
    SetAnimatorBool(ID, isThrowing);
}
void EnemyMasterBrain::LaunchAnimation_Shoot(bool isShooting) {
    static const int ID = Hash(Contract::IS_SHOOTING);
    SetAnimatorBool(ID, isShooting);
}
void EnemyMasterBrain::LaunchAnimation_PlaceLadder(bool isClimbing) {
    static const int ID = Hash(Contract::IS_PLACING_LADDER);
    SetAnimatorBool(ID, isClimbing);
}
void EnemyMasterBrain::LaunchAnimation_Explosion(bool isExploding) {
    static const int ID = Hash(Contract::IS_EXPLODING);
    SetAnimatorBool(ID, isExploding);
}
void EnemyMasterBrain::LaunchAnimation_Push(bool isPushing) {
    static const int ID = Hash(Contract::IS_PUSHING);
    SetAnimatorBool(ID, isPushing);
}

// Trigger areas, in the order of their rules; a rule whose pieces are missing changes nothing.
void EnemyMasterBrain::OnTriggerEnter(eng::Collider& other) {
    // An area entered while blocked is dropped, not queued for later.
    if (_isTransitionsBlocked) return;
    if (other.CompareTag(TagConstantsContainer::TAG_BARRICADE_ENETER_AREA)) {
        HandleBarricadeEnter(other);
    } else if (other.CompareTag(TagConstantsContainer::TAG_WALL_ENETER_AREA)) {
        HandleWallEnter(other);
    } else if (other.CompareTag(TagConstantsContainer::TAG_LADDER_ENTER_AREA)) {
        HandleDynamicLadderEnter(other);
    } else if (other.CompareTag(TagConstantsContainer::TAG_BARREL_THROW_AREA)) {
        SwitchTo(_projectileThrowHandler.Get());
    } else if (other.CompareTag(TagConstantsContainer::ARCHER_WORK_AREA)) {
        SwitchTo(_shooterHandler.Get());
    } else if (other.CompareTag(TagConstantsContainer::TAG_LADDER_DROP_AREA)) {
        HandleLadderDropArea(other);
    } else if (other.CompareTag(TagConstantsContainer::ICE_AREA)) {
        HandleIceArea(other);
    }
}

bool EnemyMasterBrain::HandleBarricadeEnter(eng::Collider& other) {
    auto* barricade = OnAncestor<IBarricadeClimbSpot>(other, 2);
    EnemyActionHandler_ClimbBarricade* climb = _barricadeClimbHnadler.Get();
    Enemy* enemy = _thisEnemy.Get();
    // All pieces are checked before anything changes, so a failed rule leaves both the shield and
    // the current action as they were.
    if (barricade == nullptr || climb == nullptr || enemy == nullptr) return false;
    ForceRemoveShield();
    // The climb data goes in before the switch, since Enter starts the climb from it.
    climb->InitializeWithClimbData(barricade, EnemiesSceneContext::GetCorrectClimbTime(
                                                  EnemyClimbType::Barricade, enemy->ClimbTime_barricade));
    SwitchTo(climb);
    _isTransitionsBlocked = true;
    return true;
}

bool EnemyMasterBrain::HandleWallEnter(eng::Collider& other) {
    // Tested before the climb pieces: an exploder needs no climb spot, and its transitions are not
    // blocked.
    if (EnemyActionHandler_Exploder* exploder = _explosionHandler.Get()) {
        SwitchTo(exploder);
        return true;
    }
    auto* spot = OnAncestor<IWallClimbSpot>(other, 1);
    EnemyActionHandler_Climb* climb = _climbHandler.Get();
    Enemy* enemy = _thisEnemy.Get();
    if (spot == nullptr || climb == nullptr || enemy == nullptr) return false;
    ForceRemoveShield();
    // The false and the null mark a climb without a ladder, with nothing to sign off from at the
    // end.
    climb->InitializeWithClimbData(
        spot, false, EnemiesSceneContext::GetCorrectClimbTime(EnemyClimbType::Wall, enemy->ClimbTime_wall),
        nullptr);
    SwitchTo(climb);
    _isTransitionsBlocked = true;
    return true;
}

bool EnemyMasterBrain::HandleDynamicLadderEnter(eng::Collider& other) {
    auto* spot = OnAncestor<IWallClimbSpot>(other, 1);
    auto* ladder = OnAncestor<IClimbersLadder>(other, 1);
    EnemyActionHandler_Climb* climb = _climbHandler.Get();
    Enemy* enemy = _thisEnemy.Get();
    if (spot == nullptr || ladder == nullptr || climb == nullptr || enemy == nullptr) return false;
    // A carrier that reaches a ladder already standing gives up its own and climbs like the
    // others.
    ForceRemoveLadder();
    ForceRemoveShield();
    ladder->AddEnemyToLadder(enemy);
    // The ladder may fall and go before the climber leaves it.
    eng::Ref<eng::Component> ladderObject(dynamic_cast<eng::Component*>(ladder));
    eng::Ref<Enemy> climber(enemy);
    // Runs when the climb is over. The ladder is held as its component, because an interface
    // pointer can't tell that its object is gone; it is cast back here and skipped if destroyed.
    auto leave = [ladderObject, climber] {
        auto* placed = dynamic_cast<IClimbersLadder*>(ladderObject.Get());
        if (placed != nullptr) placed->RemoveEnemyFromLadder(climber.Get());
    };
    climb->InitializeWithClimbData(
        spot, true, EnemiesSceneContext::GetCorrectClimbTime(EnemyClimbType::Ladder, enemy->ClimbTime_ladder),
        leave);
    SwitchTo(climb);
    _isTransitionsBlocked = true;
    return true;
}

bool EnemyMasterBrain::HandleLadderDropArea(eng::Collider& other) {
    EnemyActionHandler_PlaceLadder* place = _placeLadderHandler.Get();
    auto* area = other.GetGameObject().GetComponent<ILadderDropArea>();
    if (place == nullptr || area == nullptr) return false;
    // The reverse of the climb rules: the handler is entered first, then given its area, so
    // CreateLadder works on the action already current.
    SwitchTo(place);
    place->CreateLadder(area);
    return true;
}

bool EnemyMasterBrain::HandleIceArea(eng::Collider& other) {
    eng::Log::Info("[###] COLLIDE ICE ");
    EnemyActionHandler_IceSlide* slide = _slideHandler.Get();
    IceArea* ice = OnAncestor<IceArea>(other, 1);
    // The stats flag, the slide handler and an ice area on the collider's parent are all needed;
    // otherwise the enemy runs on across the ice.
    if (!_canSlideOnIce || slide == nullptr || ice == nullptr) return false;
    eng::Log::Info("[###] DETECT ICE");
    slide->InitializeWithIceAreaData(ice);
    SwitchTo(slide);
    _isTransitionsBlocked = true;
    return true;
}
