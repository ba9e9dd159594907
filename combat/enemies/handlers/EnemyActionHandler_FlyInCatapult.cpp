/*
 * Seats the enemy in a catapult and later flies it to a given point. Enter and Exit switch the
 * climb animation, while the flight begins with a separate LaunchFly call. Its completion reports
 * to the brain that the enemy stands on the wall, and TeleportEnemyToWallPoint sends that same
 * report directly.
 */
#include "combat/enemies/handlers/EnemyActionHandler_FlyInCatapult.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void EnemyActionHandler_FlyInCatapult::Initialize(EnemyMasterBrain* enemyBrain) {
    _enemyBrain = enemyBrain;
    _flyInAirSequence = nullptr;
}

void EnemyActionHandler_FlyInCatapult::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Climb(true);
}

void EnemyActionHandler_FlyInCatapult::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Climb(false);
}

void EnemyActionHandler_FlyInCatapult::PauseHandler() {
    if (_flyInAirSequence) _flyInAirSequence->Pause();
}

void EnemyActionHandler_FlyInCatapult::ResumeHandler() {
    if (_flyInAirSequence) _flyInAirSequence->Play();
}

void EnemyActionHandler_FlyInCatapult::LaunchFly(const glm::vec3& flyToPos, float flyDuration) {
    if (_enemyBrain == nullptr) return;
    eng::Transform& me = _enemyBrain->MovedTransform();
    _flyInAirSequence = eng::Tweens::NewSequence();
    auto jump = eng::TransformTweens::Jump(me, flyToPos, FLY_JUMP_POWER, 1, flyDuration);
    const eng::AnimationCurve curve = _curve;
    // The curve is captured as a copy, so the tween does not depend on this component's field
    // while it flies.
    jump->SetEase([curve](float t) { return curve.Evaluate(t); });
    _flyInAirSequence->Append(jump);
    // Joined rather than appended, so the turn runs during the jump: in a 2 second flight it is
    // finished after 1 second.
    _flyInAirSequence->Join(eng::TransformTweens::RotateLocal(me, {0.0f, 180.0f, 0.0f}, flyDuration * 0.5f));
    eng::Ref<EnemyMasterBrain> brain(_enemyBrain);
    _flyInAirSequence->OnComplete([brain] {
        if (EnemyMasterBrain* b = brain.Get()) b->StandOnWallAfterClimbing();
    });
    _flyInAirSequence->SetLink([brain] { return brain.Get() != nullptr; });
}

void EnemyActionHandler_FlyInCatapult::TeleportEnemyToWallPoint() {
    if (_enemyBrain) _enemyBrain->StandOnWallAfterClimbing();
}
