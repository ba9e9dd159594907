#include "frame/audio/GameSoundsConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/extensions/RandomElementFromList.h"

namespace {

std::vector<eng::AudioClipPtr> ClipList(const nlohmann::json& names) {
    std::vector<eng::AudioClipPtr> clips;
    if (!names.is_array()) return clips;
    for (const auto& name : names)
        clips.push_back(name.is_string() ? GameSoundsLibrary::GetClip(name) : nullptr);
    return clips;
}

eng::AudioClipPtr Clip(const nlohmann::json& name) {
    return name.is_string() ? GameSoundsLibrary::GetClip(name.get<std::string>()) : nullptr;
}

}  // namespace

GameSoundsConfig::GameSoundsConfig(std::vector<MainMenuMusicToEnvironmentType> mainMenmuMusic,
                                   eng::AudioClipPtr gameSceneMusic,
                                   std::vector<GameSoundTypeToResource> gameSoundsConfig)
    : _mainMenmuMusic(std::move(mainMenmuMusic)),
      _gameSceneMusic(std::move(gameSceneMusic)),
      _gameSoundsConfig(std::move(gameSoundsConfig)) {}

std::shared_ptr<GameSoundsConfig> GameSoundsConfig::Load() {
    const auto path = eng::Application::ContentPath() / "sounds.json";
    std::ifstream file(path);
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!file || json.is_discarded() || !json.is_object()) {
        eng::Log::Error("GameSoundsConfig: cannot read " + path.string() +
                        "; the game plays no configured sounds");
        return std::make_shared<GameSoundsConfig>();
    }
    return FromJson(json);
}

std::shared_ptr<GameSoundsConfig> GameSoundsConfig::FromJson(const nlohmann::json& json) {
    std::vector<MainMenuMusicToEnvironmentType> menu;
    if (auto it = json.find("_mainMenmuMusic"); it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            menu.push_back({entry.value("General", false),
                            static_cast<EnvironmentType>(entry.value("Type", 0)),
                            ClipList(entry.value("Music", nlohmann::json::array()))});
        }
    }
    std::vector<GameSoundTypeToResource> sounds;
    if (auto it = json.find("_gameSoundsConfig"); it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            sounds.push_back({static_cast<GameSoundType>(entry.value("Type", 0)),
                              Clip(entry.value("Sound", nlohmann::json()))});
        }
    }
    return std::make_shared<GameSoundsConfig>(
        std::move(menu), Clip(json.value("_gameSceneMusic", nlohmann::json())), std::move(sounds));
}

eng::AudioClipPtr GameSoundsConfig::GetMainMenuMusic(EnvironmentType type) const {
    for (const auto& entry : _mainMenmuMusic) {
        if (entry.General && entry.Type == type) {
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
