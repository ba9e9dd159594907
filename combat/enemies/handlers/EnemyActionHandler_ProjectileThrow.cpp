/*
 * Aims a projectile thrower at the player's transform and throws on request. Enter and Exit switch
 * the animation; the throw itself happens in LaunchProjectileThrowLogic, which then reports to the
 * brain.
 */
#include "combat/enemies/handlers/EnemyActionHandler_ProjectileThrow.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/IEnemyProjectileThrower.h"

IEnemyProjectileThrower* EnemyActionHandler_ProjectileThrow::Thrower() const {
    // Gives null for an empty reference or a component without the interface.
    return dynamic_cast<IEnemyProjectileThrower*>(_projectileThrowConfig.Get());
}

void EnemyActionHandler_ProjectileThrow::Initialize(EnemyMasterBrain* enemyBrain,
                                                    eng::Transform* playerTarget) {
    _enemyBrain = enemyBrain;
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->InitializeBarrelThrowTarget(playerTarget);
}

void EnemyActionHandler_ProjectileThrow::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_ThrowProjectile(true);
}

void EnemyActionHandler_ProjectileThrow::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_ThrowProjectile(false);
}

void EnemyActionHandler_ProjectileThrow::LaunchProjectileThrowLogic() {
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->LaunchProjectile();
    // Reported even when there was no thrower, so the brain is not left waiting for a throw.
    if (_enemyBrain) _enemyBrain->HandleProjectileThrown();
}
