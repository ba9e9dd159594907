#pragma once

#include "combat/enemies/EnemyUnitStats.h"
#include "combat/enemies/bosses/BossBrainBase.h"
#include "engine/core/Transform.h"

class Boss;
class BossActionHandler_Run;
class BossActionHandler_TakeBarrel;
class BossActionHandler_ProjectileThrow;

// The barrel thrower: runs to a point, takes a barrel turning to the hero, throws it, and runs on.
class EnemyBossBrain : public BossBrainBase {
public:
    eng::Ref<BossActionHandler_Run> _runHandler;
    eng::Ref<BossActionHandler_TakeBarrel> _takeBarrelHandler;
    eng::Ref<BossActionHandler_ProjectileThrow> _projectileThrowHandler;

    void Initialize(Boss* thisBoss, const EnemyUnitStats& stats, eng::Transform* walltTarget);
    void AfterBossReachedTargetPoint();
    void AfterBossRotatedToPlayer();
    void HandleProjectileThrown();

    BasicEnemy* Owner() const override;

protected:
    BossRunHandlerBase* RunHandler() const override;

private:
    eng::Ref<Boss> _thisEnemy;
};
