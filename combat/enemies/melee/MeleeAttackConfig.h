/*
 * Holds the links of the melee set-up: both Refs have to be filled before Initialize, which skips
 * an empty one, and while the brain is null the sight reports do nothing.
 */
#pragma once

#include "combat/enemies/IMeleeAttackConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyMasterBrain;
class EnemySightDetector;
class EnemyHitArea;

// Joins an enemy's sight trigger and weapon hit box to its brain.
class MeleeAttackConfig : public eng::Component, public IMeleeAttackConfig {
public:
    eng::Ref<EnemySightDetector> _enemySightDetector;
    eng::Ref<EnemyHitArea> _enemyHitArea;

    void Initialize(EnemyMasterBrain* enemyBrain, int damagePoints);
    void DetectPlayerLeave() override;
    void DetectPlayerEnter() override;
    void EnableHitArea();
    void DisableHitArea();

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
};
