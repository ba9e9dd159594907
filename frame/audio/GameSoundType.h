/*
 * Lists the event sounds and the text name of each value. GameSoundsConfig looks up a clip by
 * these values.
 */
#pragma once

#include "engine/serial/fields/EnumNames.h"

// The game's event sounds, played by the level flow.
enum class GameSoundType : int {
    // Default of a fresh GameSoundTypeToResource, so an entry that sets no type is found only by
    // asking for None.
    None = 0,
    WaveStart = 1,
    LevelLose = 2,
    LevelWin = 3,
    LevelUpOpen = 4,
    LevelUpApply = 5,
    LastChanceMenu = 6,
    PlayerReview = 7,
};

template <>
struct eng::EnumNames<GameSoundType> {
    // A new enumerator needs a row here too, or it has no text name.
    static constexpr eng::EnumName<GameSoundType> VALUES[] = {
        {"None", GameSoundType::None},
        {"WaveStart", GameSoundType::WaveStart},
        {"LevelLose", GameSoundType::LevelLose},
        {"LevelWin", GameSoundType::LevelWin},
        {"LevelUpOpen", GameSoundType::LevelUpOpen},
        {"LevelUpApply", GameSoundType::LevelUpApply},
        {"LastChanceMenu", GameSoundType::LastChanceMenu},
        {"PlayerReview", GameSoundType::PlayerReview},
    };
};
