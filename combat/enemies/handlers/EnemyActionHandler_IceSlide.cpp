/*
 * Slides an enemy over an ice area with a linear tween along z. InitializeWithIceAreaData computes
 * the duration and starts the movement, the trail and a sound, while Enter and Exit merely switch
 * the run animation. When the tween ends, HandleSlideFinished stops the trail and asks the brain
 * to release the enemy.
 */
#include "combat/enemies/handlers/EnemyActionHandler_IceSlide.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/waves/IceArea.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void EnemyActionHandler_IceSlide::Initialize(EnemyMasterBrain* enemyBrain, float moveSpeed) {
    _enemyBrain = enemyBrain;
    _originalMoveSpeed = moveSpeed;
    _iceArea = nullptr;
    _slideTween = nullptr;
}

void EnemyActionHandler_IceSlide::InitializeWithIceAreaData(IceArea* iceArea) {
    _iceArea = iceArea;
    if (iceArea == nullptr || _enemyBrain == nullptr) return;
    eng::Transform* start = iceArea->SlideStartPoint();
    eng::Transform* finish = iceArea->SlideToPoint();
    if (start == nullptr || finish == nullptr) return;
    const float speed = _originalMoveSpeed * ICE_SPEED_MODIFIER;
    // Time is distance over boosted speed: a move speed of 3 gives 12, so points 24 apart take 2
    // seconds. A speed of zero or less yields duration 0 instead of a division by zero.
    _slideDuration = speed > 0.0f ? glm::length(start->GetPosition() - finish->GetPosition()) / speed : 0.0f;
    eng::Transform& me = _enemyBrain->MovedTransform();
    const glm::vec3 from = me.GetPosition();
    _slideTween = eng::Tweens::NewSequence();
    // Only z changes; x and y stay as they were at the start, so the enemy keeps its lane whatever
    // the finish point's own x is.
    auto slide = eng::TransformTweens::Move(me, {from.x, from.y, finish->GetPosition().z}, _slideDuration);
    slide->SetEase(eng::Ease::Linear);
    _slideTween->Append(slide);
    // The callback goes through a Ref that is checked on use, since this handler may be gone
    // before the tween ends.
    eng::Ref<EnemyActionHandler_IceSlide> self(this);
    _slideTween->OnComplete([self] {
        if (EnemyActionHandler_IceSlide* handler = self.Get()) handler->HandleSlideFinished();
    });
    _slideTween->SetLink([self] { return self.Get() != nullptr; });
    if (eng::ParticleSystem* trail = _slideTrail.Get()) trail->Play();
    if (Enemy* enemy = _enemyBrain->GetEnemy()) enemy->PlayRandomSound(_slideSounds);
}

void EnemyActionHandler_IceSlide::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(true);
}

void EnemyActionHandler_IceSlide::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(false);
}

void EnemyActionHandler_IceSlide::PauseHandler() {
    if (_slideTween) _slideTween->Pause();
}

void EnemyActionHandler_IceSlide::ResumeHandler() {
    if (_slideTween) _slideTween->Play();
}

void EnemyActionHandler_IceSlide::HandleSlideFinished() {
    if (eng::ParticleSystem* trail = _slideTrail.Get()) trail->Stop();
    if (_enemyBrain) _enemyBrain->ReleaseFromIceSlide();
}
