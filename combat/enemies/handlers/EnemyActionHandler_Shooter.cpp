/*
 * Keeps a projectile thrower aimed at the player's transform and fires it once per
 * LaunchProjectileThrowLogic call. Enter and Exit just switch the shooting animation, and the
 * brain is not told about a shot.
 */
#include "combat/enemies/handlers/EnemyActionHandler_Shooter.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/IEnemyProjectileThrower.h"

IEnemyProjectileThrower* EnemyActionHandler_Shooter::Thrower() const {
    // The cast yields null for an empty or unsuitable component, in which case aiming and firing
    // are skipped.
    return dynamic_cast<IEnemyProjectileThrower*>(_projectileThrowConfig.Get());
}

void EnemyActionHandler_Shooter::Initialize(EnemyMasterBrain* enemyBrain, eng::Transform* playerTarget) {
    _enemyBrain = enemyBrain;
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->InitializeBarrelThrowTarget(playerTarget);
}

void EnemyActionHandler_Shooter::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Shoot(true);
}

void EnemyActionHandler_Shooter::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Shoot(false);
}

void EnemyActionHandler_Shooter::LaunchProjectileThrowLogic() {
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->LaunchProjectile();
}
