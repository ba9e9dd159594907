#pragma once

class BasicEnemy;

// The exploder's charge: a telegraphed blast at the wall, or at once when the exploder is killed first.
class IEnemyExplosionCharge {
public:
    virtual ~IEnemyExplosionCharge() = default;
    virtual void Initialize(BasicEnemy* kamikadze) = 0;
    virtual void LaunchExplosion() = 0;
    virtual float DetonationDelay() const = 0;
    virtual void ForceExplode() = 0;
};
