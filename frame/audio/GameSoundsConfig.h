#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/GameSoundTypeToResource.h"
#include "frame/audio/MainMenuMusicToEnvironmentType.h"

// Configuration asset naming the game's music and event sounds. Loaded from content/sounds.json,
// whose clip names are the synthesized clips of GameSoundsLibrary.
class GameSoundsConfig {
public:
    GameSoundsConfig() = default;
    GameSoundsConfig(std::vector<MainMenuMusicToEnvironmentType> mainMenmuMusic,
                     eng::AudioClipPtr gameSceneMusic, std::vector<GameSoundTypeToResource> gameSoundsConfig);

    // The asset as shipped in content/sounds.json; an unreadable file logs an error and gives an empty asset.
    static std::shared_ptr<GameSoundsConfig> Load();
    // The asset described by `json`; unknown clip names give null clips (logged by the library).
    static std::shared_ptr<GameSoundsConfig> FromJson(const nlohmann::json& json);

    // A random clip of the first General entry of `type`; null when none matches or its list is empty.
    eng::AudioClipPtr GetMainMenuMusic(EnvironmentType type) const;
    eng::AudioClipPtr GetgameSceneMusic() const { return _gameSceneMusic; }
    // The clip of the first entry of `type`; null when none.
    eng::AudioClipPtr GetSoundByType(GameSoundType type) const;

private:
    std::vector<MainMenuMusicToEnvironmentType> _mainMenmuMusic;
    eng::AudioClipPtr _gameSceneMusic;
    std::vector<GameSoundTypeToResource> _gameSoundsConfig;
};
