#pragma once

namespace eng {
class Transform;
}

// A thrower's projectile launcher (barrels, arrows): aims at the hero, telegraphs the landing and throws.
class IEnemyProjectileThrower {
public:
    virtual ~IEnemyProjectileThrower() = default;
    virtual void InitializeBarrelThrowTarget(eng::Transform* playerTarget) = 0;
    virtual void LaunchProjectile() = 0;
    // Shows or hides the projectile models held in the hand.
    virtual void UpdateStatusOfFakeModels(bool status) = 0;
};
