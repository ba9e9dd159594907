#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/fields/Fields.h"
#include "engine/serial/json/JsonFieldReader.h"
#include "engine/serial/json/JsonTypes.h"

namespace eng {

/// The engine's record serializer on nlohmann-json, for records with a field description
/// (Fields.h). Field types: bool, integers, float, double, enumerations (by name when they have
/// EnumNames, else by number), std::string, std::vector and the save codec's List (as arrays),
/// types with a JsonValue specialization (JsonTypes.h), std::map from text (as objects), nested records, and
/// std::shared_ptr to a record (written as the record, or as its defaults when null). A record may also have
/// `void OnBeforeStore()` (called before its fields are written) and `void OnAfterLoad()` (called after its
/// fields are read), to keep fields of its own in step with what is stored. Writing gives the keys in field
/// order; reading leaves fields whose keys are absent (or null) at their current values and
/// ignores unknown keys. A malformed text, a top level that is not an object or a value of the
/// wrong type is an error (JsonReadError), never a partly read record.
class JsonSerializer {
public:
    /// The record as JSON text: compact, or indented by two spaces with line feeds and ": ".
    template <typename T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        nlohmann::ordered_json node = ToNode(record);
        return prettyPrint ? node.dump(2) : node.dump();
    }

    /// The record as a JSON tree with its keys in field order.
    template <typename T>
    static nlohmann::ordered_json ToNode(const T& record) {
        nlohmann::ordered_json node;
        Write(node, record);
        return node;
    }

    /// A new record with its defaults, overwritten from the text; throws JsonReadError.
    template <typename T>
    static T FromJson(const std::string& text) {
        T record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    /// Overwrites the fields of `record` that the text names; throws JsonReadError, in which case
    /// the record is left unchanged.
    template <typename T>
    static void FromJsonOverwrite(const std::string& text, T& record) {
        nlohmann::ordered_json node = Parse(text);
        FromNodeOverwrite(node, record);
    }

    /// As FromJsonOverwrite, from a parsed tree.
    template <typename T>
    static void FromNodeOverwrite(const nlohmann::ordered_json& node, T& record) {
        if (!node.is_object()) throw JsonReadError("JSON text is not an object");
        T copy = record;
        JsonFieldReader reader(JsonFieldReader::Mode::Strict);
        reader.Read(node, copy, "$");
        record = std::move(copy);
    }

    /// Parses a JSON text; throws JsonReadError with the parser's message.
    static nlohmann::ordered_json Parse(const std::string& text);

    /// Floats are written with their own shortest digits (0.1f as 0.1, not 0.100000001).
    static double FloatToDouble(float value);

private:
    template <typename T>
    static void Write(nlohmann::ordered_json& node, const T& value) {
        if constexpr (CustomJsonValue<T>) {
            JsonValue<T>::Write(node, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            node = value;
        } else if constexpr (std::is_same_v<T, float>) {
            node = FloatToDouble(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            node = value;
        } else if constexpr (NamedEnum<T>) {
            if (IsNamedValue(value)) {
                node = EnumToString(value);
            } else {
                node = static_cast<std::underlying_type_t<T>>(value);
            }
        } else if constexpr (std::is_enum_v<T>) {
            node = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            node = value;
        } else if constexpr (json_types::IsSequence<T>::value) {
            node = nlohmann::ordered_json::array();
            for (const auto& item : value) {
                nlohmann::ordered_json child;
                Write(child, item);
                node.push_back(std::move(child));
            }
        } else if constexpr (json_types::IsStringMap<T>::value) {
            node = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value) Write(node[key], item);
        } else if constexpr (json_types::IsShared<T>::value) {
            using Record = typename T::element_type;
            if (value) {
                Write(node, *value);
            } else {
                Write(node, Record{});
            }
        } else {
            static_assert(DescribedRecord<T>, "field type not supported by JsonSerializer");
            node = nlohmann::ordered_json::object();
            if constexpr (requires { const_cast<T&>(value).OnBeforeStore(); }) {
                const_cast<T&>(value).OnBeforeStore();
            }
            ForEachField(value, [&](std::string_view name, const auto& field) {
                Write(node[std::string(name)], field);
            });
        }
    }
};

}  // namespace eng
