/*
 * Declares the link that lets a sight detector, which knows only the common melee interface,
 * report to the giant's brain.
 */
#pragma once

#include "combat/enemies/IMeleeAttackConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyBossBrain_Giant;
class EnemySightDetector;

// Joins the giant's sight trigger to its brain.
class GiantMeleeAttackConfig : public eng::Component, public IMeleeAttackConfig {
public:
    eng::Ref<EnemySightDetector> _enemySightDetector;

    void Initialize(EnemyBossBrain_Giant* enemyBrain);
    void DetectPlayerLeave() override;
    void DetectPlayerEnter() override;

private:
    // Null until the brain passes itself in; reports before that are dropped.
    EnemyBossBrain_Giant* _enemyBrain = nullptr;
};
