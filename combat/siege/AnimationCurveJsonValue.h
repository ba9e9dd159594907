/*
 * Converts animation curves to and from a JSON array of key objects. Write emits all four numbers
 * of each key, and Read accepts that form back, returning an error text on failure and nullopt on
 * success.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/serial/json/JsonTypes.h"

// Content writes a curve as its keys: [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 1}, ...];
// the tangents may be left out (flat). Anything else is a bad value and the curve keeps its default.
template <>
struct eng::JsonValue<eng::AnimationCurve> {
    static void Write(nlohmann::ordered_json& node, const eng::AnimationCurve& curve) {
        // Set first, so a curve without keys is written as an empty array instead of being left
        // unset.
        node = nlohmann::ordered_json::array();
        for (const eng::Keyframe& key : curve.Keys())
            node.push_back({{"Time", key.Time},
                            {"Value", key.Value},
                            {"InTangent", key.InTangent},
                            {"OutTangent", key.OutTangent}});
    }
    static std::optional<std::string> Read(const nlohmann::ordered_json& node, eng::AnimationCurve& curve) {
        if (!node.is_array()) return std::string("expected a list of curve keys");
        std::vector<eng::Keyframe> keys;
        for (const auto& item : node) {
            // The contains checks must come first, because indexing a const JSON object with an
            // absent key is undefined.
            if (!item.is_object() || !item.contains("Time") || !item.contains("Value") ||
                !item["Time"].is_number() || !item["Value"].is_number())
                return std::string("expected curve keys with a numeric Time and Value");
            eng::Keyframe key;
            key.Time = item["Time"].get<float>();
            key.Value = item["Value"].get<float>();
            // A tangent that is present but not numeric is ignored rather than rejected, so the
            // key keeps its default.
            if (item.contains("InTangent") && item["InTangent"].is_number())
                key.InTangent = item["InTangent"].get<float>();
            if (item.contains("OutTangent") && item["OutTangent"].is_number())
                key.OutTangent = item["OutTangent"].get<float>();
            keys.push_back(key);
        }
        // Assigned only after each key has passed, so a bad key halfway through leaves the
        // caller's curve unchanged.
        curve = eng::AnimationCurve(std::move(keys));
        return std::nullopt;
    }
};
