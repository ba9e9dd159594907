/*
 * Pauses and resumes a level by telling the music, the hero and the enemy waves in turn, then
 * raising an event of its own and a level-wide one. Holds are kept in a set: HoldPause adds to it
 * and pauses, ReleasePause removes from it and resumes once it is empty. PauseTheGame and
 * ResumeTheGame neither read nor change that set.
 */
#include "level/PauseController.h"

#include <string>

#include "combat/units/LevelPauseEvents.h"
#include "combat/waves/EnemyWavesController.h"
#include "engine/core/SceneManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/logging/CustomLogger.h"
#include "level/parts/ILevelHero.h"

namespace {

const char* HolderName(PauseHolder holder) {
    return holder == PauseHolder::TaskRunner ? "the task runner" : "the tutorial";
}

// The music manager lives across scenes; a level built without one (tests) simply has no music to lower.
AudioManager* Music() {
    return eng::SceneManager::FindObjectOfType<AudioManager>();
}

}  // namespace

PauseController::PauseController(std::shared_ptr<ILevelHero> playerController,
                                 std::shared_ptr<EnemyWavesController> enemyWavesController)
    : _playerController(std::move(playerController)), _enemyWavesController(std::move(enemyWavesController)) {
    PauseControllerRef = this;
}

PauseController::~PauseController() {
    // A newer controller may already have taken the reference; the check keeps the later
    // destruction of an older one from clearing it.
    if (PauseControllerRef == this) PauseControllerRef = nullptr;
}

void PauseController::PauseTheGame() {
    if (AudioManager* music = Music()) music->TryToHideMusic();
    CustomLogger::LogPauseController("PAUSE THE GAME");
    if (_playerController) _playerController->BlockController();
    if (_enemyWavesController) _enemyWavesController->PauseAllEnemies();
    // The events come last, so their listeners find the hero and the waves already told to stop.
    OnPauseEmited.Invoke();
    LevelPauseEvents::OnPauseEmited().Invoke();
}

void PauseController::ResumeTheGame() {
    if (AudioManager* music = Music()) music->TryToReturnMusic();
    CustomLogger::LogPauseController("RESUME THE GAME");
    if (_playerController) _playerController->UnblockController();
    if (_enemyWavesController) _enemyWavesController->ResumeAllEnemies();
    OnResumeEmited.Invoke();
    LevelPauseEvents::OnResumeEmited().Invoke();
}

void PauseController::HoldPause(PauseHolder holder) {
    // Being a set, it needs just one release even after the same holder has paused twice.
    _holders.insert(holder);
    PauseTheGame();
}

void PauseController::ReleasePause(PauseHolder holder) {
    if (_holders.erase(holder) == 0) return;
    // With both holding, the tutorial's release leaves one entry and just logs the task runner;
    // the runner's own release then empties the set and resumes.
    if (!_holders.empty()) {
        CustomLogger::LogPauseController(std::string("RESUME WAITS FOR ") + HolderName(*_holders.begin()));
        return;
    }
    ResumeTheGame();
}
