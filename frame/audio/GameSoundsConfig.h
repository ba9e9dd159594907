#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioClipJsonValue.h"
#include "frame/audio/GameSoundTypeToResource.h"
#include "frame/audio/MainMenuMusicToEnvironmentType.h"

// Configuration asset naming the game's music and event sounds. Loaded from content/sounds.json,
// whose clip names are the synthesized clips of GameSoundsLibrary.
class GameSoundsConfig {
public:
    GameSoundsConfig() = default;
    GameSoundsConfig(std::vector<MainMenuMusicToEnvironmentType> mainMenmuMusic,
                     eng::AudioClipPtr gameSceneMusic, std::vector<GameSoundTypeToResource> gameSoundsConfig);

    static constexpr const char* FILE_NAME = "sounds.json";

    // The asset as shipped in the content folder (read as every content asset is: a bad value is
    // logged with its path and keeps its default, an unreadable file gives an empty asset).
    static std::shared_ptr<GameSoundsConfig> Load();

    // A random clip of the first General entry of `type`; null when none matches or its list is empty.
    eng::AudioClipPtr GetMainMenuMusic(EnvironmentType type) const;
    eng::AudioClipPtr GetgameSceneMusic() const { return _gameSceneMusic; }
    // The clip of the first entry of `type`; null when none.
    eng::AudioClipPtr GetSoundByType(GameSoundType type) const;

private:
    std::vector<MainMenuMusicToEnvironmentType> _mainMenmuMusic;
    eng::AudioClipPtr _gameSceneMusic;
    std::vector<GameSoundTypeToResource> _gameSoundsConfig;

public:
    template <typename F>
    static void DescribeFields(F& field) {
        field("_mainMenmuMusic", &GameSoundsConfig::_mainMenmuMusic);
        field("_gameSceneMusic", &GameSoundsConfig::_gameSceneMusic);
        field("_gameSoundsConfig", &GameSoundsConfig::_gameSoundsConfig);
    }
};
