/*
 * Drives an explosion charge held as a plain component: Initialize reads its delay and hands it
 * the enemy, Enter launches it along with the animation, and DeathExplosion forces it without
 * going through Enter.
 */
#include "combat/enemies/handlers/EnemyActionHandler_Exploder.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/siege/IEnemyExplosionCharge.h"

IEnemyExplosionCharge* EnemyActionHandler_Exploder::Charge() const {
    // Null when the reference is empty or the component does not implement the interface, so
    // callers test the result.
    return dynamic_cast<IEnemyExplosionCharge*>(_explosionConfig.Get());
}

void EnemyActionHandler_Exploder::Initialize(EnemyMasterBrain* enemyBrain) {
    _enemyBrain = enemyBrain;
    if (IEnemyExplosionCharge* charge = Charge()) {
        _detonationDelay = charge->DetonationDelay();
        charge->Initialize(enemyBrain ? enemyBrain->GetEnemy() : nullptr);
    }
}

void EnemyActionHandler_Exploder::Enter() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Explosion(true);
    if (IEnemyExplosionCharge* charge = Charge()) charge->LaunchExplosion();
}

void EnemyActionHandler_Exploder::Exit() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Explosion(false);
}

void EnemyActionHandler_Exploder::DeathExplosion() {
    if (IEnemyExplosionCharge* charge = Charge()) charge->ForceExplode();
}
