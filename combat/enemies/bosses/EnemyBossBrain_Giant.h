/*
 * Declares the brain that picks between the giant's run and attack handlers from two flags, one
 * for the activation zone and one for sight of the hero. The handlers, the sight trigger and the
 * physics callback all come in through its public methods, while the flags can only be read from
 * outside.
 */
#pragma once

#include "combat/enemies/EnemyUnitStats.h"
#include "combat/enemies/bosses/BossBrainBase.h"
#include "engine/core/Transform.h"

class Boss_Giant;
class BossActionHandler_Run_Giant;
class BossActionHandler_Attack_Giant;
class GiantMeleeAttackConfig;
namespace eng {
class Collider;
}

// The giant: chases the hero and, once it has reached its activation zone, punches while it sees him.
class EnemyBossBrain_Giant : public BossBrainBase {
public:
    // Must match the tag on the zone's collider exactly, or the giant never gets leave to attack.
    static inline const std::string ACTIVATION_ZONE_TAG = "GiantActivasionZone";

    eng::Ref<BossActionHandler_Run_Giant> _runHandler;
    eng::Ref<BossActionHandler_Attack_Giant> _attackHandler;
    eng::Ref<GiantMeleeAttackConfig> _meleeConfig;

    void Initialize(Boss_Giant* thisBoss, const EnemyUnitStats& stats, eng::Transform* walltTarget);
    void TryToStartAttack();
    void TryToEndAttack();
    bool TryToContinuePucnhing();
    void DetectPlayerMekeRange_Enter();
    void DetectPlayerMekeRange_Exit();
    void OnTriggerEnter(eng::Collider& other) override;

    bool CanAttack() const { return _canAttack; }
    bool CanSeeEnemy() const { return _canSeeEnemy; }
    BasicEnemy* Owner() const override;

protected:
    BossRunHandlerBase* RunHandler() const override;

private:
    eng::Ref<Boss_Giant> _thisEnemy;
    bool _canAttack = false;
    // Read after each punch to choose between another one and the chase.
    bool _canSeeEnemy = false;
};
