/*
 * Expands a wave configuration into a timed list of single units, then plays that list back frame
 * by frame. SetBatchForEnemiesSpawner builds the steps and the unit count,
 * StartEnemyWaveSpawnLogic rewinds the clocks and places the ice, and RunEnemiesSpawner advances
 * the clocks and spawns what is due. The step and substep indices with their timers form a shared
 * cursor: the MoveToNext methods move it and SelectCurrentStep loads the step it points at. A wave
 * unit that cannot be spawned is taken off the controller's count, and the controller is told when
 * the last step has closed.
 */
#include "combat/waves/EnemySpawnerWidget.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <string>

#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/units/BasicEnemy.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IWaveCatapult.h"
#include "combat/waves/IceArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/logging/CustomLogger.h"

namespace {

// A new generator per draw: an index in [0, count).
int DrawIndex(int count) {
    std::mt19937 generator(eng::Random::FreshSeed());
    // The distribution includes both ends, hence count - 1; `count` must be at least 1 or the
    // range is invalid.
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

// A fixed position passes through unchanged. Random becomes Position_1 plus a draw from 0 to 7, so
// the eight positions must keep consecutive enum values.
EnemySpawnPosition Resolve(EnemySpawnPosition position) {
    if (position != EnemySpawnPosition::Random) return position;
    return static_cast<EnemySpawnPosition>(static_cast<int>(EnemySpawnPosition::Position_1) + DrawIndex(8));
}

// The same rule for ice, with three consecutive positions: a draw of 2 gives the value two above
// Position_1.
IceSpawnPointType Resolve(IceSpawnPointType position) {
    if (position != IceSpawnPointType::Random) return position;
    return static_cast<IceSpawnPointType>(static_cast<int>(IceSpawnPointType::Position_1) + DrawIndex(3));
}

std::string PositionName(EnemySpawnPosition position) {
    return "Position_" + std::to_string(static_cast<int>(position));
}

}  // namespace

// Must run before anything is spawned: without the config container no unit can be looked up, and
// without the DI container no template can be built. The DI container is kept as a plain pointer,
// so it has to outlive its use here.
void EnemySpawnerWidget::Construct(std::shared_ptr<EnemyConfigContainer> enemyConfigContainer,
                                   std::shared_ptr<EnemyGangLogicConfig> enemyGangConfigContainer,
                                   eng::Container& container) {
    _enemyConfigContainer = std::move(enemyConfigContainer);
    _enemyGangConfigContainer = std::move(enemyGangConfigContainer);
    _container = &container;
}

// Lifts the initial pause but leaves the timer off, so nothing spawns until
// StartEnemyWaveSpawnLogic. The controller is not owned and may be null; each use of it is
// guarded.
void EnemySpawnerWidget::Initialize(EnemyWavesController* wavesController) {
    _wavesController = wavesController;
    _isPaused = false;
    _isTimerNeedToWork = false;
}

void EnemySpawnerWidget::ResetWaveData() {
    _isTimerNeedToWork = false;
    // Has to come before the lists are emptied, since they are the means of reaching the old
    // catapults and ice.
    RemovePreviousWaveLeftovers();
    _wavePlayTime = 0.0f;
    _thisStepTimePassed = 0.0f;
    _thisStepTimePassed_ForNextWaveChange = 0.0f;
    _thisStepIndex_Max = 0;
    _thisStepIndex_Current = 0;
    _thisStepIndex_SubstepIndex_Max = 0;
    _thisStepIndex_SubstepIndex_Current = 0;
    _enemiesInWavesCounter = 0;
    _allStepsDataForThisWave.clear();
    _catapultsOnScene.clear();
    _catapultRespawnForThisWave.clear();
}

void EnemySpawnerWidget::RemovePreviousWaveLeftovers() {
    // The list holds component references, so the catapult interface is reached by a cross-cast. A
    // null reference casts to null and is skipped.
    for (const auto& catapult : _catapultsOnScene)
        if (auto* c = dynamic_cast<IWaveCatapult*>(catapult.Get())) c->LaunchDestroy();
    _catapultsOnScene.clear();
    for (const auto& ice : _iceOnScene)
        if (IceArea* patch = ice.Get()) patch->LaunchDestroy();
    _iceOnScene.clear();
}

// Prepares a wave without starting it: afterwards the timer is off and CountEnemiesForWaves gives
// the new total. A null wave, or one without a WaveConfig, leaves no steps and a last step index
// of -1.
void EnemySpawnerWidget::SetBatchForEnemiesSpawner(const std::shared_ptr<EnemyWaveConfig>& currentWave,
                                                   int currentAreaIndex, int waveIndex) {
    ResetWaveData();
    CustomLogger::LogEnemySpawner("#############################");
    CustomLogger::LogEnemySpawner("Start enemy-wave data forming");
    _currentWave = currentWave;
    // Appends one unit and moves `time` on, so the first unit of a step is due at 0 s, the second
    // at 0.1 s and the third at 0.2 s. The position is stored as configured; Random is resolved
    // when the unit spawns, so units of one step can come out at different points.
    const auto addSubstep = [this](StepTEST& step, float& time, EnemyType type, EnemySpawnPosition position) {
        auto substep = std::make_shared<EnemySpawnData>();
        substep->TimeWhenToSpawn = time;
        substep->Type = type;
        substep->SpawnType = position;
        step.SubStepsData.push_back(substep);
        // A Train adds 3 to the total though it is a single substep: two Trains and one other unit
        // make 7 counted units from 3 substeps.
        _enemiesInWavesCounter += CountedUnits(type);
        CustomLogger::LogEnemySpawner("Add wave-SUB-step. spawn-time: " + std::to_string(time));
        time += SUBSTEP_INTERVAL;
    };
    if (currentWave && currentWave->WaveConfig) {
        for (const auto& stepConfig : currentWave->WaveConfig->StepsList) {
            if (!stepConfig) continue;
            auto step = std::make_shared<StepTEST>();
            step->TimeToWaitForNextWave = stepConfig->TimeToNextStep;
            // Times restart with each step because they are compared with the step's own clock,
            // not the wave's.
            float time = 0.0f;
            if (stepConfig->EnemyStepSpawnType == EnemyStepSpawnType::Classic) {
                for (int i = 0; i < stepConfig->AmountToSpawn; ++i)
                    addSubstep(*step, time, stepConfig->EnemyToSpawn, stepConfig->RespawnPosition);
            } else if (_enemyGangConfigContainer) {
                // Here the gang table decides the units, and each member brings its own type and
                // position. Area and wave index are passed on for that choice.
                for (const auto& member :
                     stepConfig->FormGang(stepConfig->RespawnPosition, stepConfig->GangWeight,
                                          currentAreaIndex, waveIndex, *_enemyGangConfigContainer))
                    addSubstep(*step, time, member.Type, member.SpawnType);
            } else {
                // The step is still added, empty, so its closing time keeps its place in the wave.
                CustomLogger::LogError("Gang step without a gang table: it spawns nothing");
            }
            // An empty step gets -1; a step of five units gets 4.
            step->SubstepMaxIndex = static_cast<int>(step->SubStepsData.size()) - 1;
            CustomLogger::LogEnemySpawner("Add wave-step");
            CustomLogger::LogEnemySpawner("-------------------");
            _allStepsDataForThisWave.push_back(step);
        }
    }
    _thisStepIndex_Current = 0;
    _thisStepIndex_Max = static_cast<int>(_allStepsDataForThisWave.size()) - 1;
    CustomLogger::LogEnemySpawner("Enemy-wave data forming finished");
    CustomLogger::LogEnemySpawner("#############################");
    CustomLogger::LogEnemySpawner("Steps total (index): " + std::to_string(_thisStepIndex_Max));
    CustomLogger::LogEnemySpawner("Enemies total: " + std::to_string(_enemiesInWavesCounter));
    CustomLogger::LogEnemySpawner("#############################");
    // Null entries are dropped here, which lets SpawnDueCatapults dereference each config
    // unchecked. The flag starts true, meaning still to be placed.
    if (currentWave)
        for (const auto& catapult : currentWave->CatapultsSpawnConfig)
            if (catapult) _catapultRespawnForThisWave.emplace_back(catapult, true);
}

// Loads the step at the current index and points the cursor at its first unit. It may set
// _waitingForWaveToChange but never clears it, so callers clear the flag before the call. An index
// out of range is logged and leaves the loaded step as it was.
void EnemySpawnerWidget::SelectCurrentStep() {
    if (_thisStepIndex_Current < 0 || _thisStepIndex_Current > _thisStepIndex_Max) {
        CustomLogger::LogError("STEPS OUT OF BOUNDS");
        return;
    }
    _thisWaveStepOperating = _allStepsDataForThisWave[static_cast<std::size_t>(_thisStepIndex_Current)];
    _thisStepIndex_SubstepIndex_Current = 0;
    _thisStepIndex_SubstepIndex_Max = _thisWaveStepOperating->SubstepMaxIndex;
    _thisSubstep =
        _thisWaveStepOperating->SubStepsData.empty() ? nullptr : _thisWaveStepOperating->SubStepsData.front();
    // A step without units waits its closing time at once.
    if (!_thisSubstep) _waitingForWaveToChange = true;
    CustomLogger::LogEnemySpawner("[RUN] ------------");
    CustomLogger::LogEnemySpawner("[RUN] Initialize current wave-step");
    CustomLogger::LogEnemySpawner("[RUN] Current sub-step index: " +
                                  std::to_string(_thisStepIndex_SubstepIndex_Current));
    CustomLogger::LogEnemySpawner("[RUN] Total sub-step index: " +
                                  std::to_string(_thisStepIndex_SubstepIndex_Max));
    CustomLogger::LogEnemySpawner("[RUN] ------------");
}

// Starts the prepared wave from its first step; SetBatchForEnemiesSpawner must have run for it.
// The pause flag is left alone, so a paused spawner stays paused.
void EnemySpawnerWidget::StartEnemyWaveSpawnLogic() {
    _thisStepTimePassed = 0.0f;
    _thisStepTimePassed_ForNextWaveChange = 0.0f;
    _wavePlayTime = 0.0f;
    _thisStepIndex_Current = 0;
    _thisStepIndex_SubstepIndex_Current = 0;
    // Cleared before SelectCurrentStep, which sets it again if the first step is empty; the other
    // order would leave such a step stuck.
    _waitingForWaveToChange = false;
    SelectCurrentStep();
    // Ice is placed here in one go, outside the step timing, so it appears before the delay in
    // RunEnemiesSpawner has passed.
    if (_currentWave && !_currentWave->IceData.empty()) {
        _iceOnScene.clear();
        for (const auto& ice : _currentWave->IceData)
            if (ice) TryToSpawnIce(*ice);
    }
    _isTimerNeedToWork = true;
    // With no steps MoveToNextStep would never be reached, so the end of spawning is reported from
    // here.
    if (_thisStepIndex_Max < 0) {
        _isTimerNeedToWork = false;
        if (_wavesController) _wavesController->NotifySpawningEnded();
    }
}

// Called each frame by Update. One call spawns at most one wave unit, so after a long frame the
// overdue units follow one per frame: with units due at 0, 0.1 and 0.2 s, a first frame of 0.25 s
// spawns one and the next two frames the others.
void EnemySpawnerWidget::RunEnemiesSpawner() {
    if (_isPaused || !_isTimerNeedToWork) return;
    // Returns before the clocks below move, so step times and catapult times count from the end of
    // this delay. The min stops the timer exactly at the duration, which makes the comparison
    // false from then on.
    if (_beforeWaveTimer < _beforeWaveSleepDuration) {
        _beforeWaveTimer = std::min(_beforeWaveTimer + eng::Time::DeltaTime(), _beforeWaveSleepDuration);
        return;
    }
    const float dt = eng::Time::DeltaTime();
    _wavePlayTime += dt;
    _thisStepTimePassed += dt;
    if (_thisSubstep && _thisStepTimePassed >= _thisSubstep->TimeWhenToSpawn) {
        CustomLogger::LogEnemySpawner("[RUN] +enemy");
        // Keeps the unit's data alive and at hand, because MoveToNextSubstep replaces
        // _thisSubstep.
        const std::shared_ptr<EnemySpawnData> spawning = _thisSubstep;
        MoveToNextSubstep();
        // A unit that failed to spawn will never report its death, so its share of the total is
        // taken back: 3 for a Train, otherwise 1.
        if (!TryToSpawnEnemy(*spawning) && _wavesController)
            _wavesController->RemoveUnspawnedEnemies(CountedUnits(spawning->Type));
    }
    // The flag may have been set a few lines above, in which case this frame's time already counts
    // towards the wait. A step with a wait of 0 therefore closes in the same frame as its last
    // unit.
    if (_waitingForWaveToChange && _thisWaveStepOperating) {
        _thisStepTimePassed_ForNextWaveChange += dt;
        if (_thisStepTimePassed_ForNextWaveChange >= _thisWaveStepOperating->TimeToWaitForNextWave) {
            CustomLogger::LogEnemySpawner("[RUN] Wave-step time elapsed.");
            MoveToNextStep();
        }
    }
    SpawnDueCatapults();
}

// Advances to the step's next unit, or opens the closing wait once the last one has been handed
// out. With a last index of 2, the third call makes the index 3 and starts the wait. Needs a
// loaded step.
void EnemySpawnerWidget::MoveToNextSubstep() {
    CustomLogger::LogEnemySpawner("[RUN] Try to move to next wave-SUB-step");
    ++_thisStepIndex_SubstepIndex_Current;
    if (_thisStepIndex_SubstepIndex_Current > _thisStepIndex_SubstepIndex_Max) {
        CustomLogger::LogEnemySpawner("[RUN] No more substeps wait for time to change wave (s): " +
                                      std::to_string(_thisWaveStepOperating->TimeToWaitForNextWave));
        // Null stops the spawn check in RunEnemiesSpawner while the step waits.
        _thisSubstep = nullptr;
        _waitingForWaveToChange = true;
    } else {
        CustomLogger::LogEnemySpawner("[RUN] Move to next substep(index): " +
                                      std::to_string(_thisStepIndex_SubstepIndex_Current));
        _thisSubstep = _thisWaveStepOperating
                           ->SubStepsData[static_cast<std::size_t>(_thisStepIndex_SubstepIndex_Current)];
    }
}

// Called when a step's closing time has elapsed. After the last step it shuts the timer off and
// clears the cursor before telling the controller, so the controller finds the spawner idle.
void EnemySpawnerWidget::MoveToNextStep() {
    CustomLogger::LogEnemySpawner("[RUN] Try to move to next wave-step");
    ++_thisStepIndex_Current;
    if (_thisStepIndex_Current > _thisStepIndex_Max) {
        _isTimerNeedToWork = false;
        _thisSubstep = nullptr;
        _thisWaveStepOperating = nullptr;
        _waitingForWaveToChange = false;
        CustomLogger::LogEnemySpawner("[RUN] No more wave-steps. Stop working...");
        CustomLogger::LogEnemySpawner("[RUN] +++++++++++++++++++++++++++++++++++");
        if (_wavesController) _wavesController->NotifySpawningEnded();
        return;
    }
    CustomLogger::LogEnemySpawner("[RUN] Move to next wave-step: " + std::to_string(_thisStepIndex_Current));
    // Must precede SelectCurrentStep, which raises the flag again for a step without units;
    // clearing it afterwards would leave that step with nothing to spawn and no wait running.
    _waitingForWaveToChange = false;
    SelectCurrentStep();
    // Both clocks restart from zero, so any time beyond the previous step's wait is dropped and
    // not carried over.
    _thisStepTimePassed = 0.0f;
    _thisStepTimePassed_ForNextWaveChange = 0.0f;
}

// Compares each catapult's time with the wave clock, which runs on across steps. Several may be
// placed in one call, in configuration order.
void EnemySpawnerWidget::SpawnDueCatapults() {
    for (auto& [config, toPlace] : _catapultRespawnForThisWave) {
        if (!toPlace || config->RespawnTime > _wavePlayTime) continue;
        TryToSpawnCatapult(*config);
        // Cleared whether or not the placing worked, so each catapult is tried once and a failure
        // is not repeated every frame.
        toPlace = false;
    }
}

// Returns the first match that has a spawn transform, so callers can use SpawnPosint unchecked;
// the wall target is not checked. The pointer refers into _enemySpawnPoints and is valid only
// until that vector changes.
const EnemySpawnPositionToType* EnemySpawnerWidget::SpawnPointFor(EnemySpawnPosition position) const {
    for (const auto& point : _enemySpawnPoints)
        if (point.EnemySpawnPosition == position && point.SpawnPosint.Get() != nullptr) return &point;
    return nullptr;
}

// Builds a copy of the named template and gives it a world position and rotation. Null means no
// container or no copy, and each caller handles it. A null `parent` leaves the copy without one.
eng::GameObject* EnemySpawnerWidget::CopyTemplate(const std::string& prefab, const glm::vec3& position,
                                                  const glm::quat& rotation, eng::Transform* parent) {
    if (_container == nullptr) {
        CustomLogger::LogError("Enemy spawner has no container to build templates from");
        return nullptr;
    }
    eng::GameObject* copy = eng::Prefabs::Instantiate(prefab, *_container, nullptr);
    if (copy == nullptr) return nullptr;
    // The world pose is set first, while the copy still has no parent to influence it.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    if (parent != nullptr) copy->GetTransform().SetParent(parent, true);
    return copy;
}

// Looks up the config, then the point, then builds the copy, so the early failures leave no object
// in the scene. The caller corrects the controller's count on false.
bool EnemySpawnerWidget::TryToSpawnEnemy(const EnemySpawnData& data) {
    const auto config =
        _enemyConfigContainer ? _enemyConfigContainer->TryToGetEnemyConfig(data.Type) : nullptr;
    if (!config) {
        CustomLogger::LogError("Unknown enemy config passed");
        return false;
    }
    const EnemySpawnPosition position = Resolve(data.SpawnType);
    const EnemySpawnPositionToType* point = SpawnPointFor(position);
    if (point == nullptr) {
        CustomLogger::LogError("ERROR! Respawn position for enemy is missing: " + PositionName(position));
        return false;
    }
    eng::Transform* at = point->SpawnPosint.Get();
    eng::GameObject* copy =
        CopyTemplate(config->EnemyPrefab(), at->GetPosition(), at->GetRotation(), _allEnemiesParent.Get());
    if (copy == nullptr) return false;
    auto* enemy = copy->GetComponent<BasicEnemy>();
    if (enemy == nullptr) {
        CustomLogger::LogError("Enemy component is missing");
        // The copy already exists at this point and would otherwise stay in the scene as an object
        // nobody tracks.
        eng::Object::Destroy(copy);
        return false;
    }
    // The callback holds a checked reference instead of a bare `this`, as a unit can outlive the
    // spawner; the experience is then simply not forwarded.
    enemy->Initialize(config->EnemyStats(), point->TargetPointOnWall.Get(),
                      [self = eng::Ref<EnemySpawnerWidget>(this)](int xp) {
                          if (EnemySpawnerWidget* spawner = self.Get()) spawner->AddXPAfterEnemyDeath(xp);
                      });
    return true;
}

// Follows the same path as a unit but returns nothing, since catapults are not part of the enemy
// count. A failure means the wave goes on without this catapult.
void EnemySpawnerWidget::TryToSpawnCatapult(const EnemyCatapultsRespawnConfig& config) {
    const EnemySpawnPositionToType* point = SpawnPointFor(Resolve(config.RespawnPosition));
    if (point == nullptr) {
        CustomLogger::LogError("ERROR! Respawn position for enemy is missing");
        return;
    }
    if (!_enemyConfigContainer) return;
    eng::Transform* at = point->SpawnPosint.Get();
    eng::GameObject* copy = CopyTemplate(_enemyConfigContainer->CatapultPrefab(), at->GetPosition(),
                                         at->GetRotation(), _allEnemiesParent.Get());
    if (copy == nullptr) return;
    auto* catapult = copy->GetComponent<IWaveCatapult>();
    if (catapult == nullptr) {
        CustomLogger::LogError("Catapult component is missing");
        eng::Object::Destroy(copy);
        return;
    }
    // Stored as a component so that the list can hold an engine reference;
    // RemovePreviousWaveLeftovers casts back to the interface.
    _catapultsOnScene.emplace_back(dynamic_cast<eng::Component*>(catapult));
    catapult->Initialize(point->TargetPointOnWall.Get());
}

// Searches its own list of points, again skipping those without a transform. Ice is put in the
// scene without a parent, and _iceOnScene is what later finds it for removal.
void EnemySpawnerWidget::TryToSpawnIce(const IceData& data) {
    const IceSpawnPointType position = Resolve(data.SpawnPointType);
    const IceSpawnPositionToType* point = nullptr;
    for (const auto& candidate : _iceSpawnPoints)
        if (candidate.EnemySpawnPosition == position && candidate.SpawnPosint.Get() != nullptr) {
            point = &candidate;
            break;
        }
    if (point == nullptr) {
        CustomLogger::LogError("ERROR! Ice spawn position is missing: Position_" +
                               std::to_string(static_cast<int>(position)));
        return;
    }
    if (!_enemyConfigContainer) return;
    // The quaternion is given as w, x, y, z, so this is no rotation: the patch ignores how its
    // spawn point is turned.
    eng::GameObject* copy =
        CopyTemplate(_enemyConfigContainer->IcePatchPrefab(), point->SpawnPosint->GetPosition(),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
    if (copy == nullptr) return;
    auto* ice = copy->GetComponent<IceArea>();
    if (ice == nullptr) {
        CustomLogger::LogError("Ice area component is missing");
        eng::Object::Destroy(copy);
        return;
    }
    _iceOnScene.emplace_back(ice);
    ice->AnimateShow();
}

// Creates the units at once, whatever the pause flag and the step clocks say, and at given
// positions instead of spawn points. CountEnemiesForWaves does not change; only the controller's
// count does.
void EnemySpawnerWidget::ForceAddDynamicEnemies(const std::vector<DynamicEnemyCreateConfig>& enemiesToSpawn) {
    // Raised for the whole batch before the first unit exists, one per entry. With 4 entries of
    // which 1 fails, the count goes up by 4 and then down by 1.
    if (_wavesController) _wavesController->AddDynamicCreatedEnemies(static_cast<int>(enemiesToSpawn.size()));
    for (const auto& entry : enemiesToSpawn) {
        const auto config =
            _enemyConfigContainer ? _enemyConfigContainer->TryToGetEnemyConfig(entry.EnemyToSpawn) : nullptr;
        eng::GameObject* copy = nullptr;
        if (!config) {
            CustomLogger::LogError("Unknown enemy config passed");
        } else {
            // Half a turn about the vertical axis, the same for every unit of the batch.
            const glm::quat turned = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
            copy = CopyTemplate(config->EnemyPrefab(), entry.SpawnPos, turned, _allEnemiesParent.Get());
        }
        // Stays null if the config, the copy or the component is missing, so the single check
        // below covers all three. Past it, `config` is known to be set.
        BasicEnemy* enemy = copy ? copy->GetComponent<BasicEnemy>() : nullptr;
        if (copy != nullptr && enemy == nullptr) {
            CustomLogger::LogError("ERROR! No basic-enemy-component provided");
            eng::Object::Destroy(copy);
        }
        if (enemy == nullptr) {
            // Its count was added above: take it back, or the wave waits for a death that never comes.
            if (_wavesController) _wavesController->RemoveUnspawnedEnemies(1);
            continue;
        }
        enemy->Initialize(config->EnemyStats(), entry.MoveToPos.Get(),
                          [self = eng::Ref<EnemySpawnerWidget>(this)](int xp) {
                              if (EnemySpawnerWidget* spawner = self.Get()) spawner->AddXPAfterEnemyDeath(xp);
                          });
    }
}
