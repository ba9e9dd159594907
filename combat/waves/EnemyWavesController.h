#pragma once

#include <memory>

#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/WaveProgressStatus.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class EnemyWaveConfig;
class IWavesProgressorWidget;

// The level's wave bookkeeping: counts the current wave's deaths, reports progress and each death's
// experience, and reports the wave's end when every counted unit has died.
class EnemyWavesController {
public:
    EnemyWavesController(IWavesProgressorWidget* wavesProgressorWidget,
                         EnemySpawnerWidget* enemySpawnerWidget);

    void Initialize(int totalWavesAmount);
    void SetCurrentWaveData(const std::shared_ptr<EnemyWaveConfig>& currentWave, int currentAreaIndex,
                            int waveIndex);
    void StartOfEnemiesSpawning();
    void AddDynamicCreatedEnemies(int amount);
    // Takes back the count of units the spawner could not make, so the wave can still finish.
    void RemoveUnspawnedEnemies(int amount);
    // The spawner has run the wave's last step: a wave that counted no unit finishes here, since no death
    // will come to finish it.
    void NotifySpawningEnded();
    void NotifyEnemyDied(int xpDropAmount);
    void PauseAllEnemies();
    void ResumeAllEnemies();

    int EnemiesInWave() const { return _enemiesInWave; }
    int EnemiesInWaveDied() const { return _enemiesInWave_died; }

    eng::Event<> OnWaveFinished;
    eng::Event<int> OnEnemyDiedTriggered;
    eng::Event<WaveProgressStatus> OnWaveProgressUpdated;

private:
    void ReportProgress();
    void FinishWave();

    eng::Ref<EnemySpawnerWidget> _enemySpawnerWidget;
    IWavesProgressorWidget* _wavesProgressorWidget;
    int _enemiesInWave = 0;
    int _enemiesInWave_died = 0;
    eng::ListenerId _progressListener{};
    bool _waveFinishedReported = false;  // by a lowered count or an empty wave, so it is reported once
};
