#pragma once

#include <memory>
#include <set>

#include "engine/event/Event.h"

class EnemyWavesController;
class ILevelHero;

// Who holds the game paused through HoldPause.
enum class PauseHolder { TaskRunner, Tutorial };

// The level's cooperative pause: never scales time. Pausing lowers the music, blocks the hero, holds the
// spawner and raises the pause events, on which every unit, timer, tween and projectile of the level pauses
// itself; resuming undoes each step. PauseTheGame and ResumeTheGame keep no count: a resume releases the
// game whoever paused it (the developer buttons use them).
//
// The task runner and the in-level hints pause through HoldPause / ReleasePause instead: the game resumes
// only when the last holder lets go. So a hint's timed resume cannot release a card pop-up the runner has
// open, and the runner finding its queue empty does not cut a hint's pause short.
class PauseController {
public:
    // The scene's instance (set by the newest constructor; null before the first game scene).
    static inline PauseController* PauseControllerRef = nullptr;

    PauseController(std::shared_ptr<ILevelHero> playerController,
                    std::shared_ptr<EnemyWavesController> enemyWavesController);
    ~PauseController();
    PauseController(const PauseController&) = delete;
    PauseController& operator=(const PauseController&) = delete;

    void PauseTheGame();
    void ResumeTheGame();

    // Pauses the game (again, if it already is) on behalf of `holder`.
    void HoldPause(PauseHolder holder);
    // Drops `holder`'s hold; resumes the game when no other holder is left. A holder that holds nothing
    // changes nothing.
    void ReleasePause(PauseHolder holder);
    bool IsHeld(PauseHolder holder) const { return _holders.contains(holder); }

    // Raised after the controller's own steps; the level's units also hear LevelPauseEvents.
    eng::Event<> OnPauseEmited;
    eng::Event<> OnResumeEmited;

private:
    std::shared_ptr<ILevelHero> _playerController;
    std::shared_ptr<EnemyWavesController> _enemyWavesController;
    std::set<PauseHolder> _holders;
};
