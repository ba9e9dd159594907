/*
 * Drives the catapult to its work area and then repeats one cycle: catch an enemy, wait, swing the
 * handle, let the enemy fly, bring the handle back, sleep and open up again. Trigger events start
 * the work and each catch, while timer callbacks and tween completions carry the cycle on. The
 * ready flag admits one enemy per cycle. Pausing holds the agent, the timer and the stored tweens,
 * and LaunchDestroy shrinks the whole object away.
 */
#include "combat/siege/EnemyCatapult.h"

#include "combat/enemies/Enemy.h"
#include "combat/siege/ICatapultPassenger.h"
#include "combat/siege/SiegeSounds.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// The regular enemies fly by their brain; any other unit may ride by carrying ICatapultPassenger.
class Passenger {
public:
    // At most one of the two pointers is set: the component is looked up only when the unit is not
    // an Enemy. A null enemy leaves both null.
    explicit Passenger(BasicEnemy* enemy)
        : _enemy(dynamic_cast<Enemy*>(enemy)),
          _other(enemy && !_enemy ? enemy->GetGameObject().GetComponent<ICatapultPassenger>() : nullptr) {}
    // A unit that is neither kind cannot fly, so it is turned away before it is seated.
    bool CanFly() const {
        return _enemy ? _enemy->CanLaunchInCatapult() : _other && _other->CanLaunchInCatapult();
    }
    void Sit() {
        if (_enemy) _enemy->SitInCatapult();
        if (_other) _other->SitInCatapult();
    }
    void Fly(const glm::vec3& landPoint, float duration) {
        if (_enemy) _enemy->CatapultLaunchFly(landPoint, duration);
        if (_other) _other->CatapultLaunchFly(landPoint, duration);
    }

private:
    Enemy* _enemy;
    ICatapultPassenger* _other;
};

}  // namespace

// A life test for tweens that are kept in no member: it turns false once the catapult no longer
// resolves.
std::function<bool()> EnemyCatapult::Alive() {
    return [self = eng::Ref<EnemyCatapult>(this)] { return self.Get() != nullptr; };
}

void EnemyCatapult::Initialize(eng::Transform* moveToPoint) {
    _enemyInBucket = nullptr;
    _isReadyToWork = false;
    _isReachedLaunchPoint = false;
    _moveToPoint = moveToPoint;
    _velocityBeforePause = glm::vec3(0.0f);
    // The obstacle stays off while the agent drives; it is switched on only from a catch until the
    // reload.
    if (eng::NavMeshObstacle* obstacle = _obstacleComponent.Get()) obstacle->SetEnabled(false);
    // Initialize may run again, but the listeners are added once, or each event would be handled
    // several times.
    if (!_listening) {
        _listening = true;
        if (EnemyCatapultDetector* detector = _detector.Get())
            detector->OnEnemyDetected.AddListener(
                *this, [this](BasicEnemy* enemy) { DetectEnemyIntersection(enemy); });
        if (CatapulWorkAreaDetector* area = _areaDetector.Get())
            area->OnCatapultAreaReached.AddListener(*this, [this] { DetectCatapultWorkArea(); });
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { HandlePause(); });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { HandleResume(); });
    }
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent != nullptr) {
        agent->SetSpeed(_config.MoveSpeed);
        // The agent wakes where the spawner has placed the catapult; one already awake at another place
        // (the template's, off the mesh) is moved here, or the catapult would never drive to its area.
        agent->SetEnabled(true);
        if (!agent->IsOnNavMesh()) agent->Warp(agent->GetTransform().GetPosition());
    }
    eng::Log::Info("Catapult start working");
    // Set even if no destination can be given below, because DetectCatapultWorkArea accepts a
    // report only in this state.
    _state = CatapultState::Driving;
    if (agent != nullptr && moveToPoint != nullptr && agent->IsOnNavMesh()) {
        agent->SetIsStopped(false);
        agent->SetDestination(moveToPoint->GetPosition());
    }
}

void EnemyCatapult::DetectCatapultWorkArea() {
    // Only the first report after Initialize counts; later contacts with the area find the state
    // changed.
    if (_isReadyToWork || _state != CatapultState::Driving) return;
    eng::Log::Info("CATAPULT reached target area-start detecting enemies");
    _turnAnimation = eng::TransformTweens::Rotate(GetTransform(), TARGET_FACE_ROTATION, TURN_DURATION);
    _isReachedLaunchPoint = true;
    // The agent is halted and switched off so that it does not steer against the turn started
    // above. From here on the catapult stays where it is.
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) {
        if (agent->IsOnNavMesh()) {
            agent->SetIsStopped(true);
            agent->SetVelocity(glm::vec3(0.0f));
        }
        agent->SetEnabled(false);
    }
    _isReadyToWork = true;
    _state = CatapultState::Ready;
    SiegeSounds::Play(_catapultReloadFinishSound);
}

void EnemyCatapult::DetectEnemyIntersection(BasicEnemy* enemy) {
    // Enemies that walk in between a catch and the reload are ignored, not queued.
    if (!_isReadyToWork || !_isReachedLaunchPoint || enemy == nullptr || enemy->IsDead()) return;
    Passenger passenger(enemy);
    // Tested before anything changes, so a unit that cannot fly leaves the bucket free for the
    // next one.
    if (!passenger.CanFly()) return;
    // Cleared first, which closes the bucket to others until Reload.
    _isReadyToWork = false;
    _state = CatapultState::Loaded;
    if (eng::NavMeshObstacle* obstacle = _obstacleComponent.Get()) obstacle->SetEnabled(true);
    _enemyInBucket = enemy;
    if (eng::Transform* seat = _bucketSitPoint.Get()) {
        // Moved to the seat before being parented to it, so the enemy sits in place and then
        // follows the bucket.
        enemy->GetTransform().SetPosition(seat->GetPosition());
        enemy->GetTransform().SetParent(seat, true);
    }
    passenger.Sit();
    // The timer carries the cycle: the throw starts from its callback, and HandlePause can hold
    // it.
    if (InternalTimer* timer = _internalTimer.Get())
        timer->SetTimer(_config.BeforeThrowDuration, [this] { ThrowEnemy(); });
    SiegeSounds::Play(_catapultSit);
    if (eng::ParticleSystem* particles = _placeEnemyParticles.Get()) particles->Play();
    // The loading nod is short and not held by a pause.
    if (eng::Transform* handle = _catapultHandle.Get()) {
        // Down and back take 0.25 + 0.25 = 0.5, less than the default wait of 0.8 before the
        // throw. A wait under 0.5 would have two tweens turning the handle at once.
        auto nod = eng::Tweens::NewSequence();
        nod->Append(
               eng::TransformTweens::RotateLocal(*handle, PLACE_ENEMY_HANDLE_ROTATION, LOAD_NOD_DURATION))
            .Append(eng::TransformTweens::RotateLocal(*handle, glm::vec3(0.0f), LOAD_NOD_DURATION));
        nod->SetLink(Alive());
    }
    if (eng::Transform* platform = _platform.Get()) {
        auto dip = eng::Tweens::NewSequence();
        dip->Append(eng::TransformTweens::MoveLocal(*platform, {0.0f, BOTTOM_MOVE_PLATFORM_OFFSET, 0.0f},
                                                    LOAD_NOD_DURATION))
            .Append(eng::TransformTweens::MoveLocal(*platform, glm::vec3(0.0f), LOAD_NOD_DURATION));
        dip->SetLink(Alive());
    }
}

void EnemyCatapult::ThrowEnemy() {
    _state = CatapultState::Throwing;
    eng::Transform* handle = _catapultHandle.Get();
    // Without a handle there is no swing to wait for, so the enemy flies at once and the cycle
    // still goes on.
    if (handle == nullptr) {
        LaunchEnemy();
        ReturnHandle();
        return;
    }
    _throwAnimation =
        eng::TransformTweens::RotateLocal(*handle, THROW_HANDLE_ROTATION, _config.ThrowDuration);
    _throwAnimation->SetEase(eng::Ease::InExpo).OnComplete([this] {
        // The enemy leaves at the end of the swing and before the handle turns back, or it would
        // be carried back with it.
        LaunchEnemy();
        ReturnHandle();
    });
    // A tween made during a pause has missed HandlePause, so it is held here until HandleResume
    // plays it.
    if (_isPaused) _throwAnimation->Pause();
}

void EnemyCatapult::LaunchEnemy() {
    if (eng::ParticleSystem* particles = _launchEnemyParticles.Get()) particles->Play();
    SiegeSounds::Play(_catapultLaunchSound);
    // The Ref is read again after the wait, as the enemy may have died or gone since it sat down.
    BasicEnemy* enemy = _enemyInBucket.Get();
    _enemyInBucket = nullptr;
    // One killed in the bucket is simply not thrown.
    if (enemy == nullptr || enemy->IsDead()) return;
    enemy->GetTransform().SetParent(nullptr, true);
    glm::vec3 landPoint = GetTransform().GetPosition();
    // Aims at where the hero stands at this moment and does not follow him. With no hero the
    // catapult's own position is used.
    if (eng::Transform* hero = UnitsSceneContext::PlayerTransform.Get()) landPoint = hero->GetPosition();
    // Only the height is replaced: a hero at (3, 1, 8) gives a landing point of (3, 5, 8).
    landPoint.y = HERO_HEIGHT_ON_WALL;
    Passenger(enemy).Fly(landPoint, _config.FlyDuration);
}

void EnemyCatapult::ReturnHandle() {
    _state = CatapultState::Returning;
    SiegeSounds::Play(_catapultReturnSound);
    // Shared by both ways out of this method, so the sleep also follows when there is no handle to
    // turn back.
    auto setSleep = [this] {
        _state = CatapultState::Reloading;
        if (InternalTimer* timer = _internalTimer.Get())
            timer->SetTimer(_config.SleepDuration, [this] { Reload(); });
    };
    eng::Transform* handle = _catapultHandle.Get();
    if (handle == nullptr) {
        setSleep();
        return;
    }
    _returnAnimation = eng::TransformTweens::RotateLocal(*handle, START_HANDLE_ROTATION,
                                                         _config.ReturnToOriginalPosDuration);
    _returnAnimation->SetEase(eng::Ease::Linear).OnComplete(setSleep);
    if (_isPaused) _returnAnimation->Pause();
}

// Ends the sleep and opens the bucket again. The catapult does not drive on, so the reached flag
// is left alone.
void EnemyCatapult::Reload() {
    eng::Log::Info("CATAPULT can shoot enemies again");
    SiegeSounds::Play(_catapultReloadFinishSound);
    _enemyInBucket = nullptr;
    _isReadyToWork = true;
    _state = CatapultState::Ready;
    if (eng::NavMeshObstacle* obstacle = _obstacleComponent.Get()) obstacle->SetEnabled(false);
}

void EnemyCatapult::HandlePause() {
    // A second pause would read the velocity already zeroed below and lose the one to be restored.
    if (_isPaused) return;
    _isPaused = true;
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (_state == CatapultState::Driving && agent != nullptr && agent->IsEnabled() && agent->IsOnNavMesh()) {
        _velocityBeforePause = agent->GetVelocity();
        agent->SetIsStopped(true);
        agent->SetVelocity(glm::vec3(0.0f));
    }
    if (InternalTimer* timer = _internalTimer.Get()) timer->PauseTimer();
    if (_throwAnimation) _throwAnimation->Pause();
    if (_returnAnimation) _returnAnimation->Pause();
    if (_turnAnimation) _turnAnimation->Pause();
}

void EnemyCatapult::HandleResume() {
    if (!_isPaused) return;
    _isPaused = false;
    eng::NavMeshAgent* agent = _agentComponent.Get();
    // The agent is tested afresh, because it may have been switched off at the work area in the
    // meantime.
    if (_state == CatapultState::Driving && agent != nullptr && agent->IsEnabled() && agent->IsOnNavMesh()) {
        agent->SetIsStopped(false);
        agent->SetVelocity(_velocityBeforePause);
    }
    if (InternalTimer* timer = _internalTimer.Get()) timer->ResumeTimer();
    if (_throwAnimation) _throwAnimation->Play();
    if (_returnAnimation) _returnAnimation->Play();
    if (_turnAnimation) _turnAnimation->Play();
}

void EnemyCatapult::LaunchDestroy() {
    // A repeated call must not start a second shrink and a second destruction.
    if (_state == CatapultState::Leaving) return;
    _state = CatapultState::Leaving;
    // Gives the timer an empty callback in place of a pending throw or reload.
    if (InternalTimer* timer = _internalTimer.Get()) timer->SetTimer(0.0f, nullptr);
    if (eng::ParticleSystem* particles = _destroyParticles.Get()) {
        // Detached so that the effect outlives the catapult, which is destroyed after a shrink of
        // 0.2.
        particles->GetTransform().SetParent(nullptr, true);
        particles->Play();
    }
    auto shrink = eng::TransformTweens::Scale(GetTransform(), 0.0f, 0.2f);
    shrink->SetEase(eng::Ease::InBack).OnComplete([this] { eng::Object::Destroy(&GetGameObject()); });
}
