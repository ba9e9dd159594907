/*
 * Loads the sound configuration from the content folder and answers lookups by environment or
 * event. Both lookups scan in list order and stop at the first match, so the order of entries
 * matters when types repeat.
 */
#include "frame/audio/GameSoundsConfig.h"

#include "engine/core/Application.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/extensions/RandomElementFromList.h"

GameSoundsConfig::GameSoundsConfig(std::vector<MainMenuMusicToEnvironmentType> mainMenmuMusic,
                                   eng::AudioClipPtr gameSceneMusic,
                                   std::vector<GameSoundTypeToResource> gameSoundsConfig)
    : _mainMenmuMusic(std::move(mainMenmuMusic)),
      _gameSceneMusic(std::move(gameSceneMusic)),
      _gameSoundsConfig(std::move(gameSoundsConfig)) {}

std::shared_ptr<GameSoundsConfig> GameSoundsConfig::Load() {
    return eng::ContentLoader::Load<GameSoundsConfig>(eng::Application::ContentPath() / FILE_NAME);
}

eng::AudioClipPtr GameSoundsConfig::GetMainMenuMusic(EnvironmentType type) const {
    for (const auto& entry : _mainMenmuMusic) {
        if (entry.General && entry.Type == type) {
            // The first matching entry decides even when it is empty; a later General entry of the
            // same type is not tried. The check also keeps an empty list away from the random
            // pick.
            if (entry.Music.empty()) return nullptr;
            return RandomElementFromList::GetRandomElement(entry.Music);
        }
    }
    return nullptr;
}

eng::AudioClipPtr GameSoundsConfig::GetSoundByType(GameSoundType type) const {
    for (const auto& entry : _gameSoundsConfig) {
        if (entry.Type == type) return entry.Sound;
    }
    return nullptr;
}
