#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyMasterBrain;
class IEnemyProjectileThrower;

// Shoots at the hero from an archer area at every throw event of its animation, until another area or a
// catapult takes it elsewhere.
class EnemyActionHandler_Shooter : public eng::Component, public IEnemyActionHandler {
public:
    // The thrower's launcher (a component carrying IEnemyProjectileThrower).
    eng::Ref<eng::Component> _projectileThrowConfig;

    void Initialize(EnemyMasterBrain* enemyBrain, eng::Transform* playerTarget);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void LaunchProjectileThrowLogic();

    IEnemyProjectileThrower* Thrower() const;

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
};
