/*
 * Carries an enemy over a barricade with one tween sequence: a short move to the start point, a
 * climb to the top, a turn, then the descent. Initialize has to supply the brain before
 * InitializeWithClimbData, which stores the points, angles and times that Enter later reads. When
 * the sequence completes, the brain is told to stand the enemy on the floor;
 * PlaceEnemuyBackToFloor makes the same call without waiting for the tween.
 */
#include "combat/enemies/handlers/EnemyActionHandler_ClimbBarricade.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/IBarricadeClimbSpot.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Takes height and depth from the spot but keeps the caller's x, so the enemy crosses in its own
// lane instead of being drawn to the middle. An enemy at x = 3 and a point at (0, 2, 8) give (3,
// 2, 8).
glm::vec3 PointAt(eng::Transform* point, float x) {
    if (point == nullptr) return glm::vec3(x, 0.0f, 0.0f);
    const glm::vec3 p = point->GetPosition();
    return {x, p.y, p.z};
}

}  // namespace

void EnemyActionHandler_ClimbBarricade::Initialize(EnemyMasterBrain* enemyBrain) {
    _enemyBrain = enemyBrain;
    _climbSequence = nullptr;
}

void EnemyActionHandler_ClimbBarricade::InitializeWithClimbData(IBarricadeClimbSpot* barricade,
                                                                float climbTime) {
    // Set ahead of the null check, so the times are updated even when the points and angles keep
    // their earlier values.
    _climbTime_up = _climbTime_down = climbTime;
    if (barricade == nullptr || _enemyBrain == nullptr) return;
    const float x = _enemyBrain->MovedTransform().GetPosition().x;
    _barricadeClimbPoint_Start = PointAt(barricade->ClimbPoint_Start(), x);
    _barricadeClimbPoint_Top = PointAt(barricade->ClimbPoint_MiddleTop(), x);
    _barricadeClimbPoint_Finish = PointAt(barricade->ClimbPoint_Finish(), x);
    _rotationUp = barricade->RotationDuringClimbingUp();
    _rotationDown = barricade->RotationDuringClimbingDown();
    _rotationAfter = barricade->RotationAfterClimbing();
}

void EnemyActionHandler_ClimbBarricade::Enter() {
    if (_enemyBrain == nullptr) return;
    _enemyBrain->LaunchAnimation_Climb(true);
    eng::Ref<eng::Transform> rotator = _enemyBrain->Rotator;
    if (rotator) rotator->SetLocalEulerAngles(_rotationUp);
    eng::Transform& me = _enemyBrain->MovedTransform();
    _climbSequence = eng::Tweens::NewSequence();
    // The approach has its own fixed time on top of the two halves: with a climb time of 2 the
    // whole crossing lasts 0.2 + 2 + 2 = 4.2 seconds.
    _climbSequence->Append(
        eng::TransformTweens::Move(me, _barricadeClimbPoint_Start, MOVE_TO_START_OF_CLIMB_DURATION));
    auto up = eng::TransformTweens::Move(me, _barricadeClimbPoint_Top, _climbTime_up);
    up->SetEase(eng::Ease::Linear);
    _climbSequence->Append(up);
    const glm::vec3 down = _rotationDown;
    // Appended between the two moves, so the turn happens at the top. The angles are captured by
    // value, which keeps the callback independent of this handler.
    _climbSequence->AppendCallback([rotator, down] {
        if (rotator) rotator->SetLocalEulerAngles(down);
    });
    auto over = eng::TransformTweens::Move(me, _barricadeClimbPoint_Finish, _climbTime_down);
    over->SetEase(eng::Ease::Linear);
    _climbSequence->Append(over);
    eng::Ref<EnemyMasterBrain> brain(_enemyBrain);
    _climbSequence->OnComplete([brain] {
        if (EnemyMasterBrain* b = brain.Get()) b->StandOnFloorAfterBarricade();
    });
    _climbSequence->SetLink([brain] { return brain.Get() != nullptr; });
}

void EnemyActionHandler_ClimbBarricade::Exit() {
    if (_enemyBrain == nullptr) return;
    if (eng::Transform* rotator = _enemyBrain->Rotator.Get()) rotator->SetLocalEulerAngles(_rotationAfter);
    _enemyBrain->LaunchAnimation_Climb(false);
}

void EnemyActionHandler_ClimbBarricade::PauseHandler() {
    if (_climbSequence) _climbSequence->Pause();
}

void EnemyActionHandler_ClimbBarricade::ResumeHandler() {
    if (_climbSequence) _climbSequence->Play();
}

void EnemyActionHandler_ClimbBarricade::PlaceEnemuyBackToFloor() {
    if (_enemyBrain) _enemyBrain->StandOnFloorAfterBarricade();
}
