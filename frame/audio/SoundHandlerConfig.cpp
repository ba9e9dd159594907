/*
 * Turns a character's sound JSON into a SoundHandlerConfig. Missing keys and values of the wrong
 * shape at list level give empty lists, so a partial document still yields a usable object.
 */
#include "frame/audio/SoundHandlerConfig.h"

#include <nlohmann/json.hpp>

#include "frame/audio/GameSoundsLibrary.h"

namespace {

std::vector<eng::AudioClipPtr> Clips(const nlohmann::json& json, const char* key) {
    std::vector<eng::AudioClipPtr> clips;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return clips;
    for (const auto& name : *it)
        clips.push_back(name.is_string() ? GameSoundsLibrary::GetClip(name) : nullptr);
    return clips;
}

std::vector<SoundByWeaponType> ByWeapon(const nlohmann::json& json, const char* key) {
    std::vector<SoundByWeaponType> entries;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return entries;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        // The type is read as a number, so 2 means Staff; an entry without one counts as 0,
        // General.
        entries.push_back(
            {static_cast<WeaponType>(entry.value("WeaponType", 0)), Clips(entry, "AttackSounds")});
    }
    return entries;
}

}  // namespace

std::shared_ptr<SoundHandlerConfig> SoundHandlerConfig::FromJson(const nlohmann::json& json) {
    auto config = std::make_shared<SoundHandlerConfig>();
    if (!json.is_object()) return config;
    config->AttackSounds = Clips(json, "AttackSounds");
    config->AttacksByType = ByWeapon(json, "AttacksByType");
    config->HitSounds = ByWeapon(json, "HitSounds");
    config->DeathSounds = Clips(json, "DeathSounds");
    return config;
}
