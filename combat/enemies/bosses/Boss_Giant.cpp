/*
 * Passes the giant's life-cycle calls on to its brain, which holds the running and punching logic.
 * Each call looks the brain up afresh and does nothing when there is none.
 */
#include "combat/enemies/bosses/Boss_Giant.h"

#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "engine/core/Log.h"

void Boss_Giant::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                            std::function<void(int)> action) {
    // The base goes first, since the brain's Initialize ends by launching the boss.
    BasicEnemy::Initialize(stats, walltTarget, std::move(action));
    if (EnemyBossBrain_Giant* brain = _brain.Get()) brain->Initialize(this, stats, walltTarget);
}

void Boss_Giant::LaunchAdditionalActions_Pause() {
    if (EnemyBossBrain_Giant* brain = _brain.Get()) brain->PauseLogic();
}

void Boss_Giant::LaunchAdditionalActions_Resume() {
    if (EnemyBossBrain_Giant* brain = _brain.Get()) brain->ResumeLogic();
}

void Boss_Giant::UpdateMaxSpeed(float speedMultiplyer) {
    if (EnemyBossBrain_Giant* brain = _brain.Get()) brain->UpdateMaxSpeed(speedMultiplyer);
}

// Neither the base nor the brain is called, so an electric shot leaves only a log line.
void Boss_Giant::TryToApplyKnockback(const ElectrickShotConfig& config) {
    (void)config;
    eng::Log::Info("Skip electric knockback for boss");
}

void Boss_Giant::ReturnbOriginalSpeed() {
    if (EnemyBossBrain_Giant* brain = _brain.Get()) brain->ReturnOriginalSpeed();
}
