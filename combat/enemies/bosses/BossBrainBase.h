#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IEnemyActionHandler;
class BossRunHandlerBase;
class BasicEnemy;

// What the three boss brains share: one current handler switched Exit-then-Enter, the animator's speed
// through pauses and slow-downs, and the animator flags.
class BossBrainBase : public eng::Component {
public:
    eng::Ref<eng::Animator> _animator;

    void PauseLogic();
    void ResumeLogic();
    void UpdateMaxSpeed(float multuplyer);
    void ReturnOriginalSpeed();

    void LaunchAnimation_Run(bool status);
    void LaunchAnimation_TakeBarrel(bool status);
    void LaunchAnimation_ThrowProjectile(bool status);
    void LaunchAnimation_Attack(bool status);
    void LaunchAnimation_Summon(bool status);
    void LaunchAnimation_Recover(bool status);

    IEnemyActionHandler* CurrentHandler() const { return _currentHandler; }
    float OriginalAnimatorSpeed() const { return _originalAnimatorSpeed; }
    virtual BasicEnemy* Owner() const = 0;

protected:
    virtual BossRunHandlerBase* RunHandler() const = 0;
    void RecordAnimatorSpeed();
    void SwitchTo(IEnemyActionHandler* handler);
    // The run handler becomes current; there is nothing to leave yet.
    void Launch();
    void SetFlag(const std::string& name, bool value);

    IEnemyActionHandler* _currentHandler = nullptr;
    float _beforePauseAnimationSpeed = 1.0f;
    float _originalAnimatorSpeed = 1.0f;
};
