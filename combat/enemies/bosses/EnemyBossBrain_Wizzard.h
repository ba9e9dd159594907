/*
 * Declares the wizard's brain with the tuning of its summons: who comes, how many, how far out and
 * at what price. The cycle is moved on from outside, by the run handler's arrival, the summon
 * clip's event and the end of recovery, each through its own public method. The batch builders
 * only compute positions and goals, and SummonEnemiesLogic is what passes the result to the
 * spawner.
 */
#pragma once

#include <vector>

#include "combat/enemies/EnemyType.h"
#include "combat/enemies/EnemyUnitStats.h"
#include "combat/enemies/bosses/BossBrainBase.h"
#include "combat/enemies/bosses/WizzardBatchSpawnPositionType.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"

class Boss_Wizzard;
class BossActionHandler_Run_Wizzard;
class BossActionHandler_Recover_Wizzard;
class BossActionHandler_Summon_Wizzard;

// The wizard: runs to the field's main point, then summons batches that join the running wave, each at a
// cost to its own health, with a rest between.
class EnemyBossBrain_Wizzard : public BossBrainBase {
public:
    using SpawnBatch = std::vector<EnemySpawnerWidget::DynamicEnemyCreateConfig>;

    eng::Ref<BossActionHandler_Run_Wizzard> _runHandler;
    eng::Ref<BossActionHandler_Recover_Wizzard> _recoverHandler;
    eng::Ref<BossActionHandler_Summon_Wizzard> _summonHandler;
    EnemyType _enemyToSummon = EnemyType::SwordsMan;
    // Zero or less gives an empty batch.
    int _amountEnemiesToSummon = 4;
    // Charged once per batch, not per unit: 4 units cost 60 together.
    int _damagePerSummon = 60;
    // Used with _exclusionRadius by the Circel type alone; 5 less 2 puts the units 3 from the
    // wizard.
    float _circleRadius = 5.0f;
    float _exclusionRadius = 2.0f;
    eng::Ref<eng::ParticleSystem> _summonParticleSystem;
    eng::Ref<eng::ParticleSystem> _summonParticleSystem_additional;

    void Initialize(Boss_Wizzard* thisBoss, const EnemyUnitStats& stats, eng::Transform* walltTarget);
    void AfterBossReachedTargetPoint();
    void TriggerSummonLogic();
    void DetectRecoverFinished();
    void SummonEnemiesLogic();
    SpawnBatch CreateEnemiesBatch();
    // Takes a chosen type, where the version without arguments draws one at random.
    SpawnBatch CreateEnemiesBatch(WizzardBatchSpawnPositionType type);
    SpawnBatch GetCircleAreSpawn(const glm::vec3& spawnOffset, float circleRadius, float exclusionRadius);
    static WizzardBatchSpawnPositionType GetRandomSoawnType();
    eng::Transform* GetRepresentativeWallPoint(const glm::vec3& spawnPos);

    BasicEnemy* Owner() const override;

protected:
    BossRunHandlerBase* RunHandler() const override;

private:
    eng::Ref<Boss_Wizzard> _thisEnemy;
};
