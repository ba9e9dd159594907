#pragma once

#include "combat/enemies/EnemyUnitStats.h"
#include "combat/siege/EnemyActionHandler_TrainRun.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

class EnemyTrain;
class IEnemyActionHandler;

// The siege train's small brain: one run handler, the rolling model's spin, and death at the wall.
class EnemyTrainBrain : public eng::Component {
public:
    static constexpr float SPIN_PERIOD = 3.0f;  // seconds per full turn of the rolling model

    eng::Ref<EnemyActionHandler_TrainRun> _runHandler;
    eng::Ref<eng::Transform> _trainModel;

    void Initialize(EnemyTrain* enemy, const EnemyUnitStats& stats, eng::Transform* walltTarget);
    void LaunchLogic();
    void PauseLogic();
    void ResumeLogic();
    void AdditionalDamageLoficChekc() {}
    void UpdateMaxSpeed(float /*multiplyer*/) {}
    void ReturnOriginalSpeed() {}

    IEnemyActionHandler* CurrentHandler() const { return _currentHandler; }
    const eng::TweenPtr& RotationTween() const { return _trainRotationTween; }

protected:
    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::TweenPtr _trainRotationTween;
    EnemyTrain* _thisEnemy = nullptr;
    IEnemyActionHandler* _currentHandler = nullptr;
};
