/*
 * Hands the delay and damage to the blast area and starts fill and blinking with one shared
 * duration. Initialize must precede LaunchExplosion, since the area learns its delay only there.
 */
#include "combat/siege/ExplosionConfig.h"

#include "combat/units/BasicEnemy.h"

void ExplosionConfig::Initialize(BasicEnemy* kamikadze) {
    _kamikadze = kamikadze;
    if (ExplosionArea* area = _explosionArea.Get())
        area->Initialize(_detonateDuration, _barrelDamagePoints, kamikadze);
}

void ExplosionConfig::LaunchExplosion() {
    if (ExplosionArea* area = _explosionArea.Get()) area->AnimateExplosionArea();
    if (KamikadzeBarrelHandler* barrel = _kamikadzeBarrelHandler.Get())
        barrel->LaunchExplosionAnimation(_detonateDuration);
}

void ExplosionConfig::ForceExplode() {
    if (ExplosionArea* area = _explosionArea.Get()) area->ForceExplode();
}
