/*
 * Drives the barrel thrower round a loop of three handlers: run, take a barrel, throw, and run
 * again. Initialize readies the handlers and launches the loop. After that, each handler or
 * animation event reports the end of its step here, and the report switches to the next one.
 */
#include "combat/enemies/bosses/EnemyBossBrain.h"

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/bosses/Boss.h"
#include "combat/enemies/bosses/BossActionHandler_ProjectileThrow.h"
#include "combat/enemies/bosses/BossActionHandler_Run.h"
#include "combat/enemies/bosses/BossActionHandler_TakeBarrel.h"
#include "combat/units/UnitsSceneContext.h"

BasicEnemy* EnemyBossBrain::Owner() const {
    return _thisEnemy.Get();
}

BossRunHandlerBase* EnemyBossBrain::RunHandler() const {
    return _runHandler.Get();
}

// The owner is stored before the handlers are readied, and Launch comes last, so that no handler
// is entered before it has its brain and target.
void EnemyBossBrain::Initialize(Boss* thisBoss, const EnemyUnitStats& stats, eng::Transform* walltTarget) {
    (void)walltTarget;  // it roams the field's points instead
    _thisEnemy = thisBoss;
    eng::Transform* hero = UnitsSceneContext::PlayerTransform.Get();
    if (auto* run = _runHandler.Get())
        run->Initialize(this, stats.MoveSpeed, EnemiesSceneContext::AvailablePoints,
                        EnemiesSceneContext::MainPoint.Get());
    if (auto* take = _takeBarrelHandler.Get()) take->Initialize(this, hero);
    if (auto* thrower = _projectileThrowHandler.Get()) thrower->Initialize(this, hero);
    RecordAnimatorSpeed();
    Launch();
}

void EnemyBossBrain::AfterBossReachedTargetPoint() {
    SwitchTo(_takeBarrelHandler.Get());
}

void EnemyBossBrain::AfterBossRotatedToPlayer() {
    SwitchTo(_projectileThrowHandler.Get());
}

void EnemyBossBrain::HandleProjectileThrown() {
    SwitchTo(_runHandler.Get());
}
