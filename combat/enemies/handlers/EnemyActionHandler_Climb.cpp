/*
 * Takes an enemy up a ladder and onto the wall as one tween sequence: to the ladder's foot, up it,
 * then a jump to the standing point. InitializeWithClimbData must come before Enter, since it
 * copies the points, rotations and climb time that Enter builds the sequence from. When the
 * sequence ends the brain is told to stand on the wall, and Exit restores the pose and reports the
 * ladder left.
 */
#include "combat/enemies/handlers/EnemyActionHandler_Climb.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/IWallClimbSpot.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Picks the x of a ladder point: its own when ownX is set, else the one given, which keeps an
// enemy in its lane on a wide ladder. With x = 2 and a point at (5, 1, 8) the result is (5, 1, 8)
// or (2, 1, 8). Height and depth come from the point either way.
glm::vec3 PointAt(eng::Transform* point, float x, bool ownX) {
    if (point == nullptr) return glm::vec3(x, 0.0f, 0.0f);
    const glm::vec3 p = point->GetPosition();
    return {ownX ? p.x : x, p.y, p.z};
}

}  // namespace

void EnemyActionHandler_Climb::Initialize(EnemyMasterBrain* enemyBrain) {
    _enemyBrain = enemyBrain;
    // Drops the last climb's sequence, so a pause before the next Enter has nothing to act on.
    _climbSequence = nullptr;
}

void EnemyActionHandler_Climb::InitializeWithClimbData(IWallClimbSpot* ladder, bool clampToLadderOrigin,
                                                       float climbTime, std::function<void()> onLadderLeave) {
    _onLadderLeave = std::move(onLadderLeave);
    // A climb with no time of its own still takes a moment, so the jump never starts from the ground.
    _climbTime = climbTime <= 0.0f ? 1.0f : climbTime;
    // Read once, before any movement, so all three points share the same x when the enemy keeps
    // its lane.
    const float x =
        _enemyBrain ? _enemyBrain->MovedTransform().GetPosition().x : GetTransform().GetPosition().x;
    if (ladder == nullptr) return;
    _wallClimbPoint_Start = PointAt(ladder->WallClimbPoint_Start(), x, clampToLadderOrigin);
    _wallClimbPoint_Finish = PointAt(ladder->WallClimbPoint_Exit(), x, clampToLadderOrigin);
    _teleportWallPoint = PointAt(ladder->TeleportOnWallPoint(), x, clampToLadderOrigin);
    _rotationDuring = ladder->RotationDuringClimbing();
    _rotationAfter = ladder->RotationAfterClimbing();
}

void EnemyActionHandler_Climb::Enter() {
    if (_enemyBrain == nullptr) return;
    // Turns the rotator and not the moved transform, so the climbing pose stays apart from the
    // path.
    if (eng::Transform* rotator = _enemyBrain->Rotator.Get()) rotator->SetLocalEulerAngles(_rotationDuring);
    _enemyBrain->LaunchAnimation_Climb(true);
    eng::Transform& me = _enemyBrain->MovedTransform();
    _climbSequence = eng::Tweens::NewSequence();
    _climbSequence->Append(
        eng::TransformTweens::Move(me, _wallClimbPoint_Start, MOVE_TO_START_OF_CLIMB_DURATION));
    auto up = eng::TransformTweens::Move(me, _wallClimbPoint_Finish, _climbTime);
    // Linear keeps an even pace up the ladder, to go with the climbing animation.
    up->SetEase(eng::Ease::Linear);
    _climbSequence->Append(up);
    auto jump =
        eng::TransformTweens::Jump(me, _teleportWallPoint, JUMP_TO_WALL_POWER, 1, JUMP_TO_WALL_DURATION);
    jump->SetEase(eng::Ease::InExpo);
    _climbSequence->Append(jump);
    // The callbacks hold a checked reference, as the enemy may die and be destroyed in the middle
    // of the climb.
    eng::Ref<EnemyMasterBrain> brain(_enemyBrain);
    _climbSequence->OnComplete([brain] {
        if (EnemyMasterBrain* b = brain.Get()) b->StandOnWallAfterClimbing();
    });
    // Ties the sequence to the brain's life, because the tweens move a transform that belongs to
    // the enemy.
    _climbSequence->SetLink([brain] { return brain.Get() != nullptr; });
}

// Undoes what Enter set, the rotation and the animation, and then reports the ladder left. The
// report goes out on each exit, whether or not the climb reached the top.
void EnemyActionHandler_Climb::Exit() {
    if (_enemyBrain == nullptr) return;
    if (eng::Transform* rotator = _enemyBrain->Rotator.Get()) rotator->SetLocalEulerAngles(_rotationAfter);
    _enemyBrain->LaunchAnimation_Climb(false);
    if (_onLadderLeave) _onLadderLeave();
}

void EnemyActionHandler_Climb::PauseHandler() {
    // Holds the sequence where it is, so resuming goes on from the same height instead of starting
    // over.
    if (_climbSequence) _climbSequence->Pause();
}

void EnemyActionHandler_Climb::ResumeHandler() {
    if (_climbSequence) _climbSequence->Play();
}

// Moves nothing itself: it makes the same call to the brain as the finished sequence does.
void EnemyActionHandler_Climb::TeleportEnemyToWallPoint() {
    if (_enemyBrain) _enemyBrain->StandOnWallAfterClimbing();
}
