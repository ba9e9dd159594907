/*
 * Passes the wizard's life-cycle calls on to its brain, which runs the summoning cycle. Each call
 * looks the brain up afresh and does nothing when there is none.
 */
#include "combat/enemies/bosses/Boss_Wizzard.h"

#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "engine/core/Log.h"

void Boss_Wizzard::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                              std::function<void(int)> action) {
    // The base goes first, since the brain's Initialize ends by launching the boss.
    BasicEnemy::Initialize(stats, walltTarget, std::move(action));
    if (EnemyBossBrain_Wizzard* brain = _brain.Get()) brain->Initialize(this, stats, walltTarget);
}

void Boss_Wizzard::LaunchAdditionalActions_Pause() {
    if (EnemyBossBrain_Wizzard* brain = _brain.Get()) brain->PauseLogic();
}

void Boss_Wizzard::LaunchAdditionalActions_Resume() {
    if (EnemyBossBrain_Wizzard* brain = _brain.Get()) brain->ResumeLogic();
}

void Boss_Wizzard::UpdateMaxSpeed(float speedMultiplyer) {
    if (EnemyBossBrain_Wizzard* brain = _brain.Get()) brain->UpdateMaxSpeed(speedMultiplyer);
}

// Neither the base nor the brain is called, so an electric shot leaves only a log line.
void Boss_Wizzard::TryToApplyKnockback(const ElectrickShotConfig& config) {
    (void)config;
    eng::Log::Info("Skip electric knockback for boss");
}

void Boss_Wizzard::ReturnbOriginalSpeed() {
    if (EnemyBossBrain_Wizzard* brain = _brain.Get()) brain->ReturnOriginalSpeed();
}
