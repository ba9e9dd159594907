#pragma once

// The game's event sounds, played by the level flow.
enum class GameSoundType : int {
    None = 0,
    WaveStart = 1,
    LevelLose = 2,
    LevelWin = 3,
    LevelUpOpen = 4,
    LevelUpApply = 5,
    LastChanceMenu = 6,
    PlayerReview = 7,
};
