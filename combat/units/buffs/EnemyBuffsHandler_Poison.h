/*
 * Declares the poison effect an enemy carries, whose pause and resume calls work by switching the
 * one flag that Update tests first.
 */
#pragma once

#include <string>

#include "combat/abilities/config/BuffData_Poison.h"
#include "combat/units/buffs/EnemyBasicBuff.h"
#include "combat/units/buffs/EnemyBuffType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"

// Damage once a second of unpaused time until the duration has passed.
class EnemyBuffsHandler_Poison : public EnemyBasicBuff {
public:
    void Initialize(BasicEnemy* thisEnemy, int levelIndex) override;
    void RegisterHitAgain() override;
    // Freezes both clocks where they stand, so a pause uses up none of the duration and the next
    // tick keeps its progress.
    void PauseBuffsLogic() override { _isBlocked = true; }
    void ResumeBuffsLogic() override { _isBlocked = false; }
    void LaunchBuffAction();
    eng::ParticleSystem* TryToCreateParticles(const std::string& ps);
    void Update() override;

    ::EnemyBuffType EnemyBuffType = ::EnemyBuffType::Poison;
    // Starts true so that Update does nothing before Initialize has supplied an enemy and a
    // duration.
    bool _isBlocked = true;
    int _damagePoints = 0;
    float _duration = 0.0f;
    float _currentTimePassed = 0.0f;
    float _currentTimePassed_secondTracker = 0.0f;
    const BuffData_Poison* _buffData = nullptr;
    BasicEnemy* _thisEnemy = nullptr;
    eng::Ref<eng::ParticleSystem> _auraParticles;
};
