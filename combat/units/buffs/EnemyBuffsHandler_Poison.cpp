/*
 * Deals damage to an enemy in one-second ticks and tints its health bar and model until the
 * duration runs out. Initialize copies damage and duration from the ability level, plays the
 * opening effects and calls LaunchBuffAction, which sets the colours and lets Update run. Update
 * advances two clocks by the same frame time, one for the next tick and one for the whole effect,
 * and ends early if a tick kills the enemy.
 */
#include "combat/units/buffs/EnemyBuffsHandler_Poison.h"

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/BuffAura.h"
#include "combat/units/buffs/BuffSounds.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "engine/core/Time.h"

void EnemyBuffsHandler_Poison::Initialize(BasicEnemy* thisEnemy, int levelIndex) {
    _thisEnemy = thisEnemy;
    const auto& package = AbilitiesValidatorController::Instance()->ValidatedPackage_ToxicArrow;
    _buffData = package->BuffGeneralData;
    const BuffData_Poison_LevelRelated& level =
        *package->LevelIndexToConfigData.at(levelIndex).LevelConfigData;
    _isBlocked = true;
    _currentTimePassed = 0.0f;
    _currentTimePassed_secondTracker = 0.0f;
    _damagePoints = level.DamagePointsPerSecond;
    _duration = level.Duration_Seconds;
    if (_buffData) {
        TryToCreateParticles(_buffData->ApplyBuffParticles);
        // Only the aura is kept, because it lasts as long as the poison and Update has to shrink
        // it at the end.
        _auraParticles = TryToCreateParticles(_buffData->AuraParticles);
        PlayRandomBuffClip(_buffData->ApplyPoisonSound);
    }
    LaunchBuffAction();
}

void EnemyBuffsHandler_Poison::LaunchBuffAction() {
    _isBlocked = false;
    if (_buffData == nullptr) return;
    if (_buffData->UseCustomHealthBarColor)
        _thisEnemy->ChangeHealthSliderColor(_buffData->HealthColor.ToColor());
    if (_buffData->UseCustomModelBarColor) _thisEnemy->ChangeModelColor(_buffData->ModelColor.ToColor());
}

// Hitting a poisoned enemy again plays the impact effect but adds no time and no extra damage.
void EnemyBuffsHandler_Poison::RegisterHitAgain() {
    if (_buffData) TryToCreateParticles(_buffData->ImpactParticles);
}

eng::ParticleSystem* EnemyBuffsHandler_Poison::TryToCreateParticles(const std::string& ps) {
    if (ps.empty() || _thisEnemy == nullptr || _thisEnemy->Visuals() == nullptr) return nullptr;
    return _thisEnemy->Visuals()->TryToCreateParticles(ps, false, 1.0f);
}

void EnemyBuffsHandler_Poison::Update() {
    if (_isBlocked || _thisEnemy == nullptr) return;
    const float dt = eng::Time::DeltaTime();
    _currentTimePassed += dt;
    _currentTimePassed_secondTracker += dt;
    if (_currentTimePassed_secondTracker >= 1.0f) {
        // Subtracting a second instead of zeroing carries the remainder over: 1.02 becomes 0.02,
        // so ticks do not drift. At most one tick is dealt per frame.
        _currentTimePassed_secondTracker -= 1.0f;
        _thisEnemy->AcceptDamage(_damagePoints, false, false, true, WeaponType::General);
        if (_buffData) PlayRandomBuffClip(_buffData->ApplyDamageSound);
        // The tick killed the enemy: the debuff goes with it and must not restore its look.
        if (_thisEnemy->IsDead()) {
            _isBlocked = true;
            return;
        }
    }
    // Checked after the tick so that a tick due in the last frame still lands: with a duration of
    // 3 and frames of 0.25 s, damage falls at 1, 2 and 3 s.
    if (_currentTimePassed < _duration) return;
    _isBlocked = true;
    BasicEnemy* enemy = _thisEnemy;
    enemy->TryToRemoveBuff(::EnemyBuffType::Poison);
    ShrinkAndDestroyAura(_auraParticles.Get());
    if (_buffData && _buffData->UseCustomHealthBarColor) enemy->ReturnHealthBarOriginalColor();
    if (_buffData && _buffData->UseCustomModelBarColor) enemy->ReturnModelOriginalColor();
}
