#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyMasterBrain;
class IEnemyExplosionCharge;

// Stands at the wall and blows up after the charge's delay; killed first, it blows up at once.
class EnemyActionHandler_Exploder : public eng::Component, public IEnemyActionHandler {
public:
    // The exploder's charge (a component carrying IEnemyExplosionCharge).
    eng::Ref<eng::Component> _explosionConfig;

    void Initialize(EnemyMasterBrain* enemyBrain);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void DeathExplosion();

    float DetonationDelay() const { return _detonationDelay; }
    IEnemyExplosionCharge* Charge() const;

private:
    float _detonationDelay = 0.0f;
    EnemyMasterBrain* _enemyBrain = nullptr;
};
