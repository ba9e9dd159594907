/*
 * Connects the unit base's hooks to the enemy's brain, so the unit keeps the common rules and the
 * brain decides behaviour. Calls go one way, from the base or the siege machines through here to
 * the brain, which is looked up afresh on each call; without one, the hooks do nothing.
 */
#include "combat/enemies/Enemy.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Enemy::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                       std::function<void(int)> action) {
    // The base sets up first, because the brain's Initialize ends by starting the enemy's first
    // action on this unit.
    BasicEnemy::Initialize(stats, walltTarget, std::move(action));
    if (EnemyMasterBrain* brain = _brain.Get()) brain->Initialize(this, stats, walltTarget);
}

void Enemy::EnemyAdditionalLogic_Death() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->EnemyAdditionalDeathLogic();
}

void Enemy::EnemyAdditionalLogic_Damage() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->AdditionalDamageLoficChekc();
}

void Enemy::LaunchAdditionalActions_Pause() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->PauseLogic();
}

void Enemy::LaunchAdditionalActions_Resume() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->ResumeLogic();
}

void Enemy::UpdateMaxSpeed(float speedMultiplyer) {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->UpdateMaxSpeed(speedMultiplyer);
}

void Enemy::TryToApplyKnockback(const ElectrickShotConfig& config) {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->TryToApplyKnockback(config);
}

void Enemy::ReturnbOriginalSpeed() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->ReturnOriginalSpeed();
}

// An enemy without a brain answers false, as does one whose brain lacks a flight handler.
bool Enemy::CanLaunchInCatapult() const {
    const EnemyMasterBrain* brain = _brain.Get();
    return brain != nullptr && brain->CanLaunchInCatapult();
}

void Enemy::SitInCatapult() {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->ForceSitInCatapult();
}

void Enemy::CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration) {
    if (EnemyMasterBrain* brain = _brain.Get()) brain->CatapultLaunchFly(landPoint, flyDuration);
}

void Enemy::ReleaseFromTrain() {
    // Detach before the brain switches to running, so the run starts free of the train's movement.
    GetTransform().SetParent(nullptr, true);
    if (EnemyMasterBrain* brain = _brain.Get()) brain->ReleaseFromTrain();
}
