/*
 * Runs a boss as one current handler at a time and keeps its animator in step. Launch enters the
 * run handler, SwitchTo moves on from there, and pauses go to whichever handler is current. Speed
 * changes go to the animator and the run handler, even when another handler is current.
 */
#include "combat/enemies/bosses/BossBrainBase.h"

#include "combat/enemies/IEnemyActionHandler.h"
#include "combat/enemies/bosses/BossAnimatorContract.h"
#include "combat/enemies/bosses/BossRunHandlerBase.h"

void BossBrainBase::PauseLogic() {
    if (eng::Animator* animator = _animator.Get()) {
        // The speed is saved as it stands, so a boss paused while slowed to 0.5 resumes at 0.5.
        _beforePauseAnimationSpeed = animator->Speed;
        animator->Speed = 0.0f;
    }
    if (_currentHandler) _currentHandler->PauseHandler();
}

void BossBrainBase::ResumeLogic() {
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _beforePauseAnimationSpeed;
    if (_currentHandler) _currentHandler->ResumeHandler();
}

void BossBrainBase::UpdateMaxSpeed(float multuplyer) {
    // Scales the recorded speed, not the current one, so calls do not add up: 0.5 given twice to
    // an original 1.0 still gives 0.5.
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _originalAnimatorSpeed * multuplyer;
    if (BossRunHandlerBase* run = RunHandler()) run->ModifyMovementSpeed(multuplyer);
}

void BossBrainBase::ReturnOriginalSpeed() {
    if (eng::Animator* animator = _animator.Get()) animator->Speed = _originalAnimatorSpeed;
    if (BossRunHandlerBase* run = RunHandler()) run->ReturnOriginalSpeed();
}

void BossBrainBase::RecordAnimatorSpeed() {
    // Must run before the first speed change; until then the original counts as 1.0.
    if (eng::Animator* animator = _animator.Get()) _originalAnimatorSpeed = animator->Speed;
}

void BossBrainBase::SwitchTo(IEnemyActionHandler* handler) {
    if (handler == nullptr) return;
    if (_currentHandler) _currentHandler->Exit();
    // Set before Enter, so a switch made from inside Enter exits the new handler and not the old
    // one a second time. A null handler leaves the current one running.
    _currentHandler = handler;
    handler->Enter();
}

void BossBrainBase::Launch() {
    _currentHandler = RunHandler();
    if (_currentHandler) _currentHandler->Enter();
}

void BossBrainBase::SetFlag(const std::string& name, bool value) {
    if (eng::Animator* animator = _animator.Get())
        animator->SetBool(eng::Animator::StringToHash(name), value);
}

void BossBrainBase::LaunchAnimation_Run(bool status) {
    SetFlag(BossAnimatorContract::IS_RUNNING, status);
}
void BossBrainBase::LaunchAnimation_TakeBarrel(bool status) {
    SetFlag(BossAnimatorContract::IS_TAKING_BARREL, status);
}
void BossBrainBase::LaunchAnimation_ThrowProjectile(bool status) {
    SetFlag(BossAnimatorContract::IS_THROWING_BARREL, status);
}
void BossBrainBase::LaunchAnimation_Attack(bool status) {
    SetFlag(BossAnimatorContract::IS_ATTACKING, status);
}
void BossBrainBase::LaunchAnimation_Summon(bool status) {
    SetFlag(BossAnimatorContract::IS_SUMMONING, status);
}
void BossBrainBase::LaunchAnimation_Recover(bool status) {
    SetFlag(BossAnimatorContract::IS_RECOVERING, status);
}
