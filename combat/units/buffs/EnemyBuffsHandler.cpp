/*
 * Receives the buff of each hit and turns it into an effect on the enemy. RegisterNewWeaponBuff
 * first looks in _appliedEnemyBuff: a type found there is only told of the new hit, otherwise the
 * switch applies it if the enemy's flag for that type allows. Poison and frost become components
 * recorded in the map, which pause, resume and removal work on. The other effects act once and are
 * not recorded, so each hit triggers them again. Their numbers come from the validated ability
 * packages, chosen by level index.
 */
#include "combat/units/buffs/EnemyBuffsHandler.h"

#include <cstdint>
#include <limits>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/units/AreaDamage.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/BuffSounds.h"
#include "combat/units/buffs/EnemyBuffsHandler_Frost.h"
#include "combat/units/buffs/EnemyBuffsHandler_Poison.h"
#include "combat/units/buffs/FireAreaHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "frame/logging/CustomLogger.h"

namespace {
const char* const RULE = "---------------------------------------";

void LogFramed(const char* message) {
    CustomLogger::LogError(RULE);
    CustomLogger::LogError(message);
    CustomLogger::LogError(RULE);
}
}  // namespace

// Must run before the first hit: while _thisEnemy is null, every buff is dropped.
void EnemyBuffsHandler::Initialize(BasicEnemy* enemyUnit) {
    _thisEnemy = enemyUnit;
    _appliedEnemyBuff.clear();
}

template <typename TBuff>
void EnemyBuffsHandler::AddLastingBuff(EnemyBuffType type, int levelIndex) {
    TBuff* buff = GetGameObject().AddComponent<TBuff>();
    // Recorded before Initialize, so HasBuff already answers true while the buff sets itself up.
    _appliedEnemyBuff[type] = buff;
    buff->Initialize(_thisEnemy, levelIndex);
}

void EnemyBuffsHandler::RegisterNewWeaponBuff(const WeaponBuffInPocket& weaponBuff, int damagePoints) {
    // A shot that lands on an enemy already killed this frame carries nothing onto it.
    if (_thisEnemy == nullptr || _thisEnemy->IsDead()) return;
    const EnemyBuffType type = weaponBuff.EnemyBuffType;
    auto found = _appliedEnemyBuff.find(type);
    if (found != _appliedEnemyBuff.end()) {
        if (EnemyBasicBuff* buff = found->second.Get()) buff->RegisterHitAgain();
        // A recorded type never reaches the switch, so a second component of the same kind is not
        // added.
        return;
    }
    switch (type) {
        case EnemyBuffType::Poison:
            if (_canApplyPoison) AddLastingBuff<EnemyBuffsHandler_Poison>(type, weaponBuff.LevelIndex);
            return;
        case EnemyBuffType::FrostBite:
            if (_canApplyFrost) AddLastingBuff<EnemyBuffsHandler_Frost>(type, weaponBuff.LevelIndex);
            return;
        case EnemyBuffType::FireDamage:
            if (_canApplyFire) CreateFireArea(weaponBuff.LevelIndex);
            return;
        case EnemyBuffType::ElectricShot:
            if (_canApplyElectric) ApplyElectricShot(weaponBuff.LevelIndex);
            return;
        case EnemyBuffType::ExplosionShot:
            if (_canApplyExplosionShot) ApplyExplosionShot(weaponBuff.LevelIndex, damagePoints);
            return;
        case EnemyBuffType::HeadShotInstantKill:
            if (_canApplyHeadShot) ApplyHeadShot();
            return;
        // None ends up here as well, so a shot without an effect is logged as an error if it is
        // passed in.
        default:
            LogFramed("TRY TO APPLY BUFF THAT IS NOT SUPPORTED");
            return;
    }
}

void EnemyBuffsHandler::CreateFireArea(int levelIndex) {
    const auto& package = AbilitiesValidatorController::Instance()->ValidatedPackage_FireArrow;
    const BuffData_Fire* data = package->BuffGeneralData;
    const BuffData_Fire_LevelRelated* level = package->LevelIndexToConfigData.at(levelIndex).LevelConfigData;
    VisualsHandler* visuals = _thisEnemy->Visuals();
    // Checked before anything is built, so missing data leaves no half-made area behind.
    if (data == nullptr || level == nullptr || visuals == nullptr || visuals->_container == nullptr) return;
    FireAreaHandler* area =
        eng::Prefabs::Instantiate<FireAreaHandler>(data->FireAreaPrefab, *visuals->_container);
    if (area == nullptr) return;
    eng::Transform& trans = area->GetTransform();
    // The area is created without a parent and only takes the enemy's position, so it stays on the
    // spot when the enemy walks on.
    trans.SetPosition(GetTransform().GetPosition());
    trans.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Level 0 keeps the template's size, where the product would shrink it to nothing. With a
    // multiplier of 1.5, level 1 gives 1.5 times the size and level 2 gives 3 times.
    if (levelIndex > 0)
        trans.SetLocalScale(trans.GetLocalScale() * (data->FireAreaScaleMultiplyer * levelIndex));
    area->Initialize(*data, *level);
}

void EnemyBuffsHandler::ApplyElectricShot(int levelIndex) {
    const auto& package = AbilitiesValidatorController::Instance()->ValidatedPackage_ElectricPushBack;
    const ElectrickShotConfig* config = package->LevelIndexToConfigData.at(levelIndex).ElectrickShotConfig;
    if (const VisualsAbilityConfig_ElectricShot* data = package->BuffGeneralData) {
        _thisEnemy->TryToCreateParticles(data->ParticlesApply, false, 1.0f);
        if (_thisEnemy->Sounds()) PlayRandomBuffClip(data->ApplySound);
    }
    // Independent of the effect data above: without it the push still happens, and without a
    // config only the particles and sound do.
    if (config) _thisEnemy->TryToApplyKnockback(*config);
}

void EnemyBuffsHandler::ApplyExplosionShot(int levelIndex, int damagePoints) {
    const auto& package = AbilitiesValidatorController::Instance()->ValidatedPackage_ExplosionShot;
    const BuffData_ExplosionShot_LevelRelated* level =
        package->LevelIndexToConfigData.at(levelIndex).LevelConfigData;
    if (level == nullptr) return;
    if (const BuffData_ExplosionShot* data = package->BuffGeneralData) {
        // The blast grows with the damage area: a radius of 3 gives a scale of 1.5.
        _thisEnemy->TryToCreateParticles(data->ImpactParticles, false, level->DamageAreaRadius * 0.5f);
        if (_thisEnemy->Sounds()) PlayRandomBuffClip(data->ImpactSounds);
    }
    // The cast drops the fraction, so 25 damage at a multiplier of 0.5 splashes 12.
    const int splash = static_cast<int>(level->DamageMultiplyer * static_cast<float>(damagePoints));
    // One splash per enemy, however many of its colliders the sphere reaches.
    for (BasicEnemy* enemy :
         AreaDamage::EnemiesInSphere(GetTransform().GetPosition(), level->DamageAreaRadius, _thisEnemy))
        enemy->AcceptDamage(splash, false, false, true, WeaponType::General);
}

void EnemyBuffsHandler::ApplyHeadShot() {
    if (const BuffData_HeadShot* data =
            AbilitiesValidatorController::Instance()->ValidatedPackage_HeadShot->BuffGeneralData) {
        // Released from the enemy, because the damage below is meant to kill it and the flash
        // should not depend on it.
        _thisEnemy->TryToCreateParticles(data->ImpactParticles, true, 1.0f);
        if (_thisEnemy->Sounds()) PlayRandomBuffClip(data->ImpactSounds);
    }
    // The largest 32-bit value, so no health held in an int can exceed it. It comes last so that
    // the particles and sound are taken from an enemy not yet hit.
    _thisEnemy->AcceptDamage(std::numeric_limits<std::int32_t>::max(), false, false, true,
                             WeaponType::General);
}

void EnemyBuffsHandler::RemoveBuffFromPlayer(EnemyBuffType buffType) {
    auto found = _appliedEnemyBuff.find(buffType);
    if (found == _appliedEnemyBuff.end()) {
        LogFramed("CAN NOT REMOVE BUFF -> NO BUFF ON ENEMY");
        return;
    }
    if (EnemyBasicBuff* buff = found->second.Get()) eng::Object::Destroy(buff);
    // Erasing the entry lets the next hit of this type add the buff afresh instead of only
    // registering again.
    _appliedEnemyBuff.erase(found);
}

// Reaches only the recorded lasting buffs; a burning area is not in the map and has to follow the
// pause by itself.
void EnemyBuffsHandler::PauseBuffsLogic() {
    for (auto& [type, buff] : _appliedEnemyBuff)
        if (EnemyBasicBuff* b = buff.Get()) b->PauseBuffsLogic();
}

void EnemyBuffsHandler::ResumeBuffsLogic() {
    for (auto& [type, buff] : _appliedEnemyBuff)
        if (EnemyBasicBuff* b = buff.Get()) b->ResumeBuffsLogic();
}
