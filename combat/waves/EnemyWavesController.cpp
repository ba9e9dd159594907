/*
 * Stands between the spawner, the waves display and outside listeners, and decides from two
 * counters when a wave is over. Initialize comes first and wires the events, then
 * SetCurrentWaveData sets the counters for a wave before StartOfEnemiesSpawning starts it. Deaths
 * raise one counter, while dynamic or failed spawns move the other. The wave ends through
 * FinishWave when they meet, or when spawning ends with nothing counted.
 */
#include "combat/waves/EnemyWavesController.h"

#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/IWavesProgressorWidget.h"
#include "frame/logging/CustomLogger.h"

EnemyWavesController::EnemyWavesController(IWavesProgressorWidget* wavesProgressorWidget,
                                           EnemySpawnerWidget* enemySpawnerWidget)
    : _enemySpawnerWidget(enemySpawnerWidget), _wavesProgressorWidget(wavesProgressorWidget) {}

void EnemyWavesController::Initialize(int totalWavesAmount) {
    // Outside listeners of these two events must subscribe after this call, which drops earlier
    // ones. OnWaveProgressUpdated keeps its listeners, so the display's own is removed by id below
    // to avoid a second one.
    OnWaveFinished.RemoveAllListeners();
    OnEnemyDiedTriggered.RemoveAllListeners();
    EnemySpawnerWidget* spawner = _enemySpawnerWidget.Get();
    if (spawner) spawner->Initialize(this);
    if (_wavesProgressorWidget) {
        _wavesProgressorWidget->Initialize(totalWavesAmount);
        OnWaveProgressUpdated.RemoveListener(_progressListener);
        _progressListener =
            OnWaveProgressUpdated.AddListener([display = _wavesProgressorWidget](WaveProgressStatus status) {
                display->UpdateWaveWidgetProgress(status);
            });
    }
    if (spawner) {
        const eng::Delegate<int> notify(this, &EnemyWavesController::NotifyEnemyDied);
        spawner->OnEnemyDiedTriggered.RemoveListener(notify);
        spawner->OnEnemyDiedTriggered.AddListener(notify);
    }
}

void EnemyWavesController::SetCurrentWaveData(const std::shared_ptr<EnemyWaveConfig>& currentWave,
                                              int currentAreaIndex, int waveIndex) {
    if (EnemySpawnerWidget* spawner = _enemySpawnerWidget.Get()) {
        // The batch has to be set before the count is asked for, because the count is taken from
        // the spawner.
        spawner->SetBatchForEnemiesSpawner(currentWave, currentAreaIndex, waveIndex);
        _enemiesInWave = spawner->CountEnemiesForWaves();
    } else {
        _enemiesInWave = 0;
    }
    _enemiesInWave_died = 0;
    _waveFinishedReported = false;
    if (_wavesProgressorWidget) _wavesProgressorWidget->SetActiveWaveWidget(_enemiesInWave, waveIndex);
}

void EnemyWavesController::StartOfEnemiesSpawning() {
    if (EnemySpawnerWidget* spawner = _enemySpawnerWidget.Get()) spawner->StartEnemyWaveSpawnLogic();
}

void EnemyWavesController::AddDynamicCreatedEnemies(int amount) {
    _enemiesInWave += amount;
}

// With 10 counted and 8 dead, removing 2 leaves 8, so 8 >= 8 finishes the wave here without
// waiting for another death.
void EnemyWavesController::RemoveUnspawnedEnemies(int amount) {
    _enemiesInWave -= amount;
    if (_enemiesInWave < 0) _enemiesInWave = 0;
    CustomLogger::LogEnemySpawner("Wave count lowered by " + std::to_string(amount) +
                                  " unit(s) that could not be spawned: " + std::to_string(_enemiesInWave));
    ReportProgress();
    if (!_waveFinishedReported && _enemiesInWave_died >= _enemiesInWave) FinishWave();
}

void EnemyWavesController::NotifySpawningEnded() {
    if (!_waveFinishedReported && _enemiesInWave <= 0) FinishWave();
}

void EnemyWavesController::FinishWave() {
    // Set before the event: a listener may prepare the next wave at once, and its cleared flag
    // must not be overwritten afterwards.
    _waveFinishedReported = true;
    OnWaveFinished.Invoke();
}

void EnemyWavesController::NotifyEnemyDied(int xpDropAmount) {
    ++_enemiesInWave_died;
    // The death is already counted here, so listeners read the new total.
    OnEnemyDiedTriggered.Invoke(xpDropAmount);
    ReportProgress();
    if (_enemiesInWave_died >= _enemiesInWave) FinishWave();
}

void EnemyWavesController::ReportProgress() {
    WaveProgressStatus status;
    status.MaxEnemiesToKill = _enemiesInWave;
    status.CurrentEnemiesKilled = _enemiesInWave_died;
    OnWaveProgressUpdated.Invoke(status);
}

void EnemyWavesController::PauseAllEnemies() {
    if (EnemySpawnerWidget* spawner = _enemySpawnerWidget.Get()) spawner->PauseWavesTimer();
}

void EnemyWavesController::ResumeAllEnemies() {
    if (EnemySpawnerWidget* spawner = _enemySpawnerWidget.Get()) spawner->ResumeWavesTimer();
}
