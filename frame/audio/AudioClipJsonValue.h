#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/serial/json/JsonTypes.h"
#include "frame/audio/GameSoundsLibrary.h"

// Content names a clip by its name in GameSoundsLibrary; a name the library cannot make is a bad
// value (the field keeps its default, no clip).
template <>
struct eng::JsonValue<eng::AudioClipPtr> {
    static void Write(nlohmann::ordered_json& node, const eng::AudioClipPtr& clip) {
        node = clip ? nlohmann::ordered_json(clip->Name()) : nlohmann::ordered_json(nullptr);
    }
    static std::optional<std::string> Read(const nlohmann::ordered_json& node, eng::AudioClipPtr& clip) {
        if (!node.is_string()) return std::string("expected a sound name (a string)");
        const std::string name = node.get<std::string>();
        const auto names = GameSoundsLibrary::Names();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            return "no sound named \"" + name + "\"";
        }
        clip = GameSoundsLibrary::GetClip(name);
        return std::nullopt;
    }
};
