#pragma once

#include "combat/enemies/siege/IEnemyExplosionCharge.h"
#include "combat/siege/ExplosionArea.h"
#include "combat/siege/KamikadzeBarrelHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BasicEnemy;

// The exploder's blast settings: its area, its blinking barrel, damage and delay.
class ExplosionConfig : public eng::Component, public IEnemyExplosionCharge {
public:
    eng::Ref<ExplosionArea> _explosionArea;
    eng::Ref<KamikadzeBarrelHandler> _kamikadzeBarrelHandler;
    int _barrelDamagePoints = 25;
    float _detonateDuration = 2.0f;

    float DetonationDelay() const override { return _detonateDuration; }

    void Initialize(BasicEnemy* kamikadze) override;
    // The telegraph: the area's fill, and the barrel's blinking.
    void LaunchExplosion() override;
    void ForceExplode() override;
    void Pause() {}
    void Resume() {}

private:
    eng::Ref<BasicEnemy> _kamikadze;
};
