/*
 * Drives the throw through its animation and passes the rest to the launcher: Enter and Exit
 * switch the flag, and calls made during the clip show the barrel and then launch it. Initialize
 * comes first, as it sets the target.
 */
#include "combat/enemies/bosses/BossActionHandler_ProjectileThrow.h"

#include "combat/enemies/bosses/EnemyBossBrain.h"
#include "combat/enemies/siege/IEnemyProjectileThrower.h"

IEnemyProjectileThrower* BossActionHandler_ProjectileThrow::Thrower() const {
    // The cast crosses from the component to its interface; an empty reference or another kind of
    // component gives null, which callers skip.
    return dynamic_cast<IEnemyProjectileThrower*>(_projectileThrowConfig.Get());
}

void BossActionHandler_ProjectileThrow::Initialize(EnemyBossBrain* enemyBrain, eng::Transform* player) {
    _enemyBrain = enemyBrain;
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->InitializeBarrelThrowTarget(player);
}

void BossActionHandler_ProjectileThrow::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_ThrowProjectile(true);
}

void BossActionHandler_ProjectileThrow::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_ThrowProjectile(false);
}

void BossActionHandler_ProjectileThrow::ActivateBarrelInHand() {
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->UpdateStatusOfFakeModels(true);
}

void BossActionHandler_ProjectileThrow::LaunchBossProjectile() {
    if (IEnemyProjectileThrower* thrower = Thrower()) thrower->LaunchProjectile();
}
