/*
 * Runs the wizard's cycle: it goes to the main point, summons, recovers and summons again until it
 * dies. The summon clip's event calls TriggerSummonLogic, which builds a batch, hands it to the
 * spawner and charges the wizard health for it. Batches are evenly spaced rings around a point
 * near the wizard, and each unit gets its own marker on the wall's line to run to.
 */
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/bosses/BossActionHandler_Recover_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Summon_Wizzard.h"
#include "combat/enemies/bosses/Boss_Wizzard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "frame/logging/CustomLogger.h"

BasicEnemy* EnemyBossBrain_Wizzard::Owner() const {
    return _thisEnemy.Get();
}

BossRunHandlerBase* EnemyBossBrain_Wizzard::RunHandler() const {
    return _runHandler.Get();
}

// Launch comes last, after all three handlers know their brain, since the run handler's arrival
// leads straight to the summon handler.
void EnemyBossBrain_Wizzard::Initialize(Boss_Wizzard* thisBoss, const EnemyUnitStats& stats,
                                        eng::Transform* walltTarget) {
    (void)walltTarget;  // it stays at the main point
    _thisEnemy = thisBoss;
    if (auto* run = _runHandler.Get())
        run->Initialize(this, stats.MoveSpeed, EnemiesSceneContext::MainPoint.Get());
    if (auto* recover = _recoverHandler.Get()) recover->Initialize(this);
    if (auto* summon = _summonHandler.Get()) summon->Initialize(this);
    RecordAnimatorSpeed();
    Launch();
}

void EnemyBossBrain_Wizzard::AfterBossReachedTargetPoint() {
    SwitchTo(_summonHandler.Get());
}

// Called from the summon clip's event, not on entering the handler, so the batch appears at the
// right moment of the animation.
void EnemyBossBrain_Wizzard::TriggerSummonLogic() {
    SummonEnemiesLogic();
    // The summon's cost may have killed it.
    Boss_Wizzard* wizard = _thisEnemy.Get();
    // Without this check a wizard killed by its own summon would be switched into recovering. The
    // reference is read again after the summon, because the wizard may be gone altogether.
    if (wizard == nullptr || wizard->IsDead()) return;
    SwitchTo(_recoverHandler.Get());
}

void EnemyBossBrain_Wizzard::DetectRecoverFinished() {
    SwitchTo(_summonHandler.Get());
}

void EnemyBossBrain_Wizzard::SummonEnemiesLogic() {
    const SpawnBatch batch = CreateEnemiesBatch();
    // The units are handed over before the wizard pays, so the summon that kills it still sends
    // its last batch.
    if (EnemySpawnerWidget* spawner = EnemiesSceneContext::Spawner.Get())
        spawner->ForceAddDynamicEnemies(batch);
    else if (!batch.empty())
        CustomLogger::LogError("Wizard has no spawner to summon with");
    Boss_Wizzard* wizard = _thisEnemy.Get();
    if (wizard == nullptr) return;
    wizard->PlayAttackSound();
    if (_summonParticleSystem) wizard->PlayCustomParticles(_summonParticleSystem.Get());
    if (_summonParticleSystem_additional) wizard->PlayCustomParticles(_summonParticleSystem_additional.Get());
    // Goes through the ordinary damage path, so the cost can kill; it stays last because nothing
    // after it may count on a living wizard.
    wizard->AcceptDamage(_damagePerSummon, false, false, false, WeaponType::General);
}

WizzardBatchSpawnPositionType EnemyBossBrain_Wizzard::GetRandomSoawnType() {
    // Follows the engine's seed, so a seeded run summons at the same places.
    static eng::SeededGenerator generator;
    // Both ends of the range are included, so 0 to 3 covers the four enum values exactly. A new
    // spawn type needs a wider range here and a case in CreateEnemiesBatch.
    return static_cast<WizzardBatchSpawnPositionType>(
        std::uniform_int_distribution<int>(0, 3)(generator.Get()));
}

EnemyBossBrain_Wizzard::SpawnBatch EnemyBossBrain_Wizzard::CreateEnemiesBatch() {
    return CreateEnemiesBatch(GetRandomSoawnType());
}

EnemyBossBrain_Wizzard::SpawnBatch EnemyBossBrain_Wizzard::CreateEnemiesBatch(
    WizzardBatchSpawnPositionType type) {
    switch (type) {
        case WizzardBatchSpawnPositionType::Circel:
            // Only the ring around the wizard uses the tunable radii; the three others have fixed
            // ones, 3 and 1, and so a ring of radius 2.
            return GetCircleAreSpawn(glm::vec3(0.0f), _circleRadius, _exclusionRadius);
        case WizzardBatchSpawnPositionType::Right:
            // The offsets follow the world's axes, not the wizard's facing: turning it does not
            // move its right, left or front.
            return GetCircleAreSpawn({5.0f, 0.0f, 0.0f}, 3.0f, 1.0f);
        case WizzardBatchSpawnPositionType::Left:
            return GetCircleAreSpawn({-5.0f, 0.0f, 0.0f}, 3.0f, 1.0f);
        case WizzardBatchSpawnPositionType::Front:
            return GetCircleAreSpawn({0.0f, 0.0f, -5.0f}, 3.0f, 1.0f);
    }
    // Reached only by a value outside the enum, and gives an empty batch.
    return {};
}

// Spreads the batch evenly on one ring, whose radius is the circle's less the exclusion's; nothing
// is placed at random inside it. With 4 units, offset (5, 0, 0), radii 3 and 1 and the wizard at
// the origin, the ring's radius is 2 and the units stand at (7, 0, 0), (5, 0, 2), (3, 0, 0) and
// (5, 0, -2).
EnemyBossBrain_Wizzard::SpawnBatch EnemyBossBrain_Wizzard::GetCircleAreSpawn(const glm::vec3& spawnOffset,
                                                                             float circleRadius,
                                                                             float exclusionRadius) {
    SpawnBatch batch;
    const int n = _amountEnemiesToSummon;
    // Also keeps the angle step below from dividing by zero.
    if (n <= 0) return batch;
    const glm::vec3 wizard = GetTransform().GetPosition();
    const float r = circleRadius - exclusionRadius;
    for (int i = 0; i < n; ++i) {
        // Multiplying before dividing in floats keeps the fraction: 7 units are about 51.4 degrees
        // apart, where whole numbers would give 51.
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(n));
        const glm::vec3 position(wizard.x + r * std::cos(angle) + spawnOffset.x, wizard.y + spawnOffset.y,
                                 wizard.z + r * std::sin(angle) + spawnOffset.z);
        EnemySpawnerWidget::DynamicEnemyCreateConfig entry;
        entry.EnemyToSpawn = _enemyToSummon;
        entry.SpawnPos = position;
        // The goal is worked out from the unit's own place, so the batch keeps its spread across
        // the wall and does not crowd to one point.
        entry.MoveToPos = GetRepresentativeWallPoint(position);
        batch.push_back(entry);
    }
    return batch;
}

// Keeps the unit's x and height and takes only the depth from the wall. A unit at (7, 0, 0) with
// the wall's centre at z = -12 gets the goal (7, 0, -12), straight ahead of it.
eng::Transform* EnemyBossBrain_Wizzard::GetRepresentativeWallPoint(const glm::vec3& spawnPos) {
    const eng::Transform* wall = EnemiesSceneContext::WallCenterPoint.Get();
    if (wall == nullptr) CustomLogger::LogError("Wizard has no wall centre point: its units run to depth 0");
    // The spawn entry wants a transform and not a position, so each unit gets a new object to
    // stand for its goal.
    eng::GameObject* marker = eng::GameObject::Create("fakepoint");
    marker->GetTransform().SetPosition({spawnPos.x, spawnPos.y, wall ? wall->GetPosition().z : 0.0f});
    return &marker->GetTransform();
}
