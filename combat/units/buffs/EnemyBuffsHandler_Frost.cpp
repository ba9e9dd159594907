/*
 * Slows an enemy for a set time and tints its health bar and model while the effect lasts.
 * Initialize reads the values of the ability level and hands over to LaunchBuffAction, which
 * applies colours and speed; Update then counts unpaused time and undoes those same changes once
 * the duration is reached. The _isBlocked flag gates Update, so the clock starts only after the
 * launch.
 */
#include "combat/units/buffs/EnemyBuffsHandler_Frost.h"

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/BuffAura.h"
#include "combat/units/buffs/BuffSounds.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "engine/core/Time.h"

void EnemyBuffsHandler_Frost::Initialize(BasicEnemy* thisEnemy, int levelIndex) {
    _thisEnemy = thisEnemy;
    const auto& package = AbilitiesValidatorController::Instance()->ValidatedPackage_FrostArrow;
    _buffData = package->BuffGeneralData;
    // The level index needs an entry in the package, since it is looked up without a fallback.
    const BuffData_Frost_LevelRelated& level =
        *package->LevelIndexToConfigData.at(levelIndex).LevelConfigData;
    _isBlocked = true;
    _currentTimePassed = 0.0f;
    _currentTimePassed_secondTracker = 0.0f;
    _damagePoints = level.DamagePointsPerSecond;
    _duration = level.Duration_Seconds;
    // Keeps the address of the level's config, not a copy, so that config must outlive the buff.
    // LaunchBuffAction reads the speed multiplier through it, so it is set before the launch.
    _configData = &level;
    if (_buffData) {
        TryToCreateParticles(_buffData->ApplyBuffParticles);
        _auraParticles = TryToCreateParticles(_buffData->AuraParticles);
        PlayRandomBuffClip(_buffData->ApplySound);
    }
    LaunchBuffAction();
}

void EnemyBuffsHandler_Frost::LaunchBuffAction() {
    _isBlocked = false;
    if (_buffData == nullptr) return;
    if (_buffData->UseCustomHealthBarColor)
        _thisEnemy->ChangeHealthSliderColor(_buffData->HealthColor.ToColor());
    if (_buffData->UseCustomModelBarColor) _thisEnemy->ChangeModelColor(_buffData->ModelColor.ToColor());
    if (_configData) _thisEnemy->UpdateMaxSpeed(_configData->SpeedMultiplyer);
}

// A repeated hit shows only the impact effect; neither clock is reset, so the slowdown is not
// prolonged.
void EnemyBuffsHandler_Frost::RegisterHitAgain() {
    if (_buffData) TryToCreateParticles(_buffData->ImpactParticles);
}

eng::ParticleSystem* EnemyBuffsHandler_Frost::TryToCreateParticles(const std::string& ps) {
    if (ps.empty() || _thisEnemy == nullptr || _thisEnemy->Visuals() == nullptr) return nullptr;
    return _thisEnemy->Visuals()->TryToCreateParticles(ps, false, 1.0f);
}

void EnemyBuffsHandler_Frost::Update() {
    if (_isBlocked || _thisEnemy == nullptr) return;
    const float dt = eng::Time::DeltaTime();
    _currentTimePassed += dt;
    _currentTimePassed_secondTracker += dt;
    // Frost keeps the once-a-second clock but deals no damage at its turn.
    if (_currentTimePassed_secondTracker >= 1.0f) _currentTimePassed_secondTracker -= 1.0f;
    if (_currentTimePassed < _duration) return;
    _isBlocked = true;
    BasicEnemy* enemy = _thisEnemy;
    enemy->TryToRemoveBuff(::EnemyBuffType::FrostBite);
    enemy->ReturnbOriginalSpeed();
    ShrinkAndDestroyAura(_auraParticles.Get());
    // Tests the same flags as LaunchBuffAction, so a colour this buff never changed is left alone.
    if (_buffData && _buffData->UseCustomHealthBarColor) enemy->ReturnHealthBarOriginalColor();
    if (_buffData && _buffData->UseCustomModelBarColor) enemy->ReturnModelOriginalColor();
}
