/*
 * Passes setup, pause, resume and speed changes from a boss unit on to its brain. Each forward is
 * skipped while the brain reference is empty. Knockback stops here and reaches neither the brain
 * nor the base class.
 */
#include "combat/enemies/bosses/Boss.h"

#include "combat/enemies/bosses/EnemyBossBrain.h"
#include "engine/core/Log.h"

void Boss::Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                      std::function<void(int)> action) {
    // The base setup runs first, so the brain is handed a unit that has already been through it.
    BasicEnemy::Initialize(stats, walltTarget, std::move(action));
    if (EnemyBossBrain* brain = _brain.Get()) brain->Initialize(this, stats, walltTarget);
}

void Boss::LaunchAdditionalActions_Pause() {
    if (EnemyBossBrain* brain = _brain.Get()) brain->PauseLogic();
}

void Boss::LaunchAdditionalActions_Resume() {
    if (EnemyBossBrain* brain = _brain.Get()) brain->ResumeLogic();
}

void Boss::UpdateMaxSpeed(float speedMultiplyer) {
    if (EnemyBossBrain* brain = _brain.Get()) brain->UpdateMaxSpeed(speedMultiplyer);
}

void Boss::TryToApplyKnockback(const ElectrickShotConfig& config) {
    (void)config;
    eng::Log::Info("Skip electric knockback for boss");
}

void Boss::ReturnbOriginalSpeed() {
    if (EnemyBossBrain* brain = _brain.Get()) brain->ReturnOriginalSpeed();
}
