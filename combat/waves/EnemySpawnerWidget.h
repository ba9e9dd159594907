/*
 * Declares the spawner component and the data it prepares for a wave. The calls have an order:
 * Construct and Initialize once, then for each wave SetBatchForEnemiesSpawner followed by
 * StartEnemyWaveSpawnLogic, after which Update drives the spawning. Pausing freezes the clocks
 * without losing the place in the wave. Experience from dead units comes back through
 * AddXPAfterEnemyDeath and leaves by the OnEnemyDiedTriggered event.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/areas/EnemyCatapultsRespawnConfig.h"
#include "combat/areas/EnemySpawnPosition.h"
#include "combat/areas/EnemyWaveConfig.h"
#include "combat/areas/IceData.h"
#include "combat/enemies/EnemyType.h"
#include "combat/waves/EnemySpawnPositionToType.h"
#include "combat/waves/IceSpawnPositionToType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "glm/vec3.hpp"

class EnemyWavesController;
class EnemyConfigContainer;
class EnemyGangLogicConfig;
class IWaveCatapult;
class IceArea;
namespace eng {
class Container;
class Transform;
}  // namespace eng

// Turns the current wave's steps into single spawns 0.1 s apart at the field's spawn points, places the
// wave's catapults at their times and its ice at once, and clears the previous wave's catapults and ice.
class EnemySpawnerWidget : public eng::Component {
public:
    static constexpr float SUBSTEP_INTERVAL = 0.1f;

    // One unit of a prepared step.
    class EnemySpawnData {
    public:
        float TimeWhenToSpawn = 0.0f;  // seconds after the step's start
        EnemyType Type = EnemyType::None;
        // Random is kept as it is until the unit spawns.
        EnemySpawnPosition SpawnType = EnemySpawnPosition::Random;
    };
    // A prepared step.
    class StepTEST {
    public:
        std::vector<std::shared_ptr<EnemySpawnData>> SubStepsData;
        // Seconds to wait after the step's last unit before the next step begins.
        float TimeToWaitForNextWave = 0.0f;
        // Index of the last substep, so -1 stands for a step without units.
        int SubstepMaxIndex = -1;
    };
    // A unit a boss adds to the running wave.
    class DynamicEnemyCreateConfig {
    public:
        EnemyType EnemyToSpawn = EnemyType::None;
        glm::vec3 SpawnPos{0.0f};
        // Handed to the unit as its target, in the role the wall point has for units of the wave.
        eng::Ref<eng::Transform> MoveToPos;
    };

    // Scene data.
    std::vector<EnemySpawnPositionToType> _enemySpawnPoints;
    std::vector<IceSpawnPositionToType> _iceSpawnPoints;
    // Parent of spawned units and catapults, but not of ice; may be unset.
    eng::Ref<eng::Transform> _allEnemiesParent;

    // Carries the experience amount of the unit that died.
    eng::Event<int> OnEnemyDiedTriggered;

    void Construct(std::shared_ptr<EnemyConfigContainer> enemyConfigContainer,
                   std::shared_ptr<EnemyGangLogicConfig> enemyGangConfigContainer, eng::Container& container);

    void Initialize(EnemyWavesController* wavesController);
    void SetBatchForEnemiesSpawner(const std::shared_ptr<EnemyWaveConfig>& currentWave, int currentAreaIndex,
                                   int waveIndex);
    // Total for the prepared wave, fixed once the batch is set: it does not fall as units spawn or
    // die.
    int CountEnemiesForWaves() const { return _enemiesInWavesCounter; }
    void StartEnemyWaveSpawnLogic();
    void ForceAddDynamicEnemies(const std::vector<DynamicEnemyCreateConfig>& enemiesToSpawn);
    void PauseWavesTimer() { _isPaused = true; }
    void ResumeWavesTimer() { _isPaused = false; }
    void RunEnemiesSpawner();
    void AddXPAfterEnemyDeath(int xpAmount) { OnEnemyDiedTriggered.Invoke(xpAmount); }

    bool IsPaused() const { return _isPaused; }
    // False before a wave starts and again once its last step has closed, but still true while
    // paused.
    bool IsTimerRunning() const { return _isTimerNeedToWork; }
    float WavePlayTime() const { return _wavePlayTime; }
    const std::vector<std::shared_ptr<StepTEST>>& StepsOfWave() const { return _allStepsDataForThisWave; }
    const std::vector<eng::Ref<IceArea>>& IceOnScene() const { return _iceOnScene; }
    // Catapults placed since the last reset; an entry stays in the list even if its catapult is
    // gone.
    std::size_t CatapultsOnScene() const { return _catapultsOnScene.size(); }

protected:
    void Update() override { RunEnemiesSpawner(); }

private:
    // Must be used both when counting a unit and when taking it back, or the two totals drift
    // apart.
    static int CountedUnits(EnemyType type) { return type == EnemyType::Train ? 3 : 1; }
    void ResetWaveData();
    void RemovePreviousWaveLeftovers();
    void SelectCurrentStep();
    void MoveToNextSubstep();
    void MoveToNextStep();
    void SpawnDueCatapults();
    // The unit spawned, or false when it could not be (logged); only spawned units count.
    bool TryToSpawnEnemy(const EnemySpawnData& data);
    void TryToSpawnCatapult(const EnemyCatapultsRespawnConfig& config);
    void TryToSpawnIce(const IceData& data);
    const EnemySpawnPositionToType* SpawnPointFor(EnemySpawnPosition position) const;
    eng::GameObject* CopyTemplate(const std::string& prefab, const glm::vec3& position,
                                  const glm::quat& rotation, eng::Transform* parent);

    // True until Initialize, so Update does nothing on a spawner that has not been set up.
    bool _isPaused = true;
    bool _isTimerNeedToWork = false;
    // Seconds the wave has been running, without pauses and the opening delay; catapult times are
    // measured on it.
    float _wavePlayTime = 0.0f;
    // Seconds since the current step began, compared with TimeWhenToSpawn.
    float _thisStepTimePassed = 0.0f;
    // Seconds of the current step's closing wait; it grows only while _waitingForWaveToChange is
    // set.
    float _thisStepTimePassed_ForNextWaveChange = 0.0f;
    // Last valid step index, not a count: -1 means no steps.
    int _thisStepIndex_Max = -1;
    int _thisStepIndex_Current = 0;
    int _thisStepIndex_SubstepIndex_Max = -1;
    int _thisStepIndex_SubstepIndex_Current = 0;
    int _enemiesInWavesCounter = 0;
    std::vector<std::shared_ptr<StepTEST>> _allStepsDataForThisWave;
    std::vector<eng::Ref<eng::Component>> _catapultsOnScene;
    // The wave's catapults in configuration order, each still to be placed while its flag is set.
    std::vector<std::pair<std::shared_ptr<EnemyCatapultsRespawnConfig>, bool>> _catapultRespawnForThisWave;
    EnemyWavesController* _wavesController = nullptr;
    std::shared_ptr<EnemyConfigContainer> _enemyConfigContainer;
    std::shared_ptr<EnemyGangLogicConfig> _enemyGangConfigContainer;
    eng::Container* _container = nullptr;
    std::shared_ptr<StepTEST> _thisWaveStepOperating;
    // The next unit to spawn; null while the step waits to close and after the wave's end.
    std::shared_ptr<EnemySpawnData> _thisSubstep;
    // Set when the current step has no units left and only its closing time remains.
    bool _waitingForWaveToChange = false;
    std::vector<eng::Ref<IceArea>> _iceOnScene;
    std::shared_ptr<EnemyWaveConfig> _currentWave;
    // Seconds held back before spawning begins, counted by _beforeWaveTimer while the spawner is
    // running and not paused.
    float _beforeWaveSleepDuration = 3.0f;
    float _beforeWaveTimer = 0.0f;
};
