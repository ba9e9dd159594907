#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/fields/Fields.h"
#include "engine/serial/json/JsonTypes.h"

namespace eng {

/// Thrown when a JSON text cannot be read as the requested record.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value that could not be read: where (a JSON path such as "$.GameAreasConfig[1].Name") and why.
struct JsonFieldError {
    std::string Path;
    std::string Message;
};

/// Binds a JSON tree to described records (see Fields.h) and the field types of JsonTypes.h.
/// Missing and null keys leave their fields as they are. Strict readers throw JsonReadError at
/// the first bad value; lenient readers note it, leave that field as it was and read on, so one
/// bad value costs only itself.
class JsonFieldReader {
public:
    enum class Mode { Strict, Lenient };

    explicit JsonFieldReader(Mode mode) : _mode(mode) {}

    /// Reads `node` into `value`; `path` names `node` in messages ("$" for the top).
    template <typename T>
    void Read(const nlohmann::ordered_json& node, T& value, const std::string& path) {
        ReadValue(node, value, path);
    }

    /// The bad values met so far (lenient readers only; strict ones have thrown).
    const std::vector<JsonFieldError>& Errors() const { return _errors; }
    /// Paths of object keys that name no field, met so far.
    const std::vector<std::string>& UnknownKeys() const { return _unknownKeys; }

    /// "$.key" or "$['odd key']" under `path`.
    static std::string KeyPath(const std::string& path, const std::string& key);
    /// "path[index]".
    static std::string IndexPath(const std::string& path, std::size_t index);
    /// "a boolean", "a string", ... as a message names what it found.
    static const char* Describe(const nlohmann::ordered_json& node);

private:
    // Notes (or throws) that the value at `path` is not `expected`; the field keeps its value.
    void Mismatch(const std::string& path, const std::string& expected, const nlohmann::ordered_json& found);
    void Fail(const std::string& path, const std::string& message);

    template <typename T>
    void ReadValue(const nlohmann::ordered_json& node, T& value, const std::string& path) {
        if constexpr (CustomJsonValue<T>) {
            if (auto fault = JsonValue<T>::Read(node, value)) Fail(path, *fault);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!node.is_boolean()) return Mismatch(path, "a boolean", node);
            value = node.get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!node.is_number()) return Mismatch(path, "a number", node);
            value = node.get<T>();
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(node, value, path);
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(node, value, path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!node.is_string()) return Mismatch(path, "a string", node);
            value = node.get<std::string>();
        } else if constexpr (json_types::IsSequence<T>::value) {
            if (!node.is_array()) return Mismatch(path, "an array", node);
            std::vector<typename json_types::IsSequence<T>::Item> items;
            items.reserve(node.size());
            std::size_t index = 0;
            for (const auto& child : node) {
                auto& item = items.emplace_back(NewItem<typename json_types::IsSequence<T>::Item>());
                if (!child.is_null()) ReadValue(child, item, IndexPath(path, index));
                ++index;
            }
            value = json_types::IsSequence<T>::FromItems(std::move(items));
        } else if constexpr (json_types::IsStringMap<T>::value) {
            if (!node.is_object()) return Mismatch(path, "an object", node);
            T items;
            for (const auto& [key, child] : node.items()) {
                auto item = NewItem<typename T::mapped_type>();
                if (!child.is_null()) ReadValue(child, item, KeyPath(path, key));
                items.emplace(key, std::move(item));
            }
            value = std::move(items);
        } else if constexpr (json_types::IsShared<T>::value) {
            using Record = typename T::element_type;
            if (!node.is_object()) return Mismatch(path, "an object", node);
            // A fresh record, so that two fields sharing one default record are not both changed.
            auto record = value ? std::make_shared<Record>(*value) : std::make_shared<Record>();
            ReadValue(node, *record, path);
            value = std::move(record);
        } else {
            static_assert(DescribedRecord<T>, "field type not supported by the JSON reader");
            if (!node.is_object()) return Mismatch(path, "an object", node);
            std::vector<bool> known(node.size(), false);
            ForEachField(value, [&](std::string_view name, auto& field) {
                std::size_t position = 0;
                for (auto it = node.begin(); it != node.end(); ++it, ++position) {
                    if (it.key() != name) continue;
                    known[position] = true;
                    if (!it->is_null()) ReadValue(*it, field, KeyPath(path, it.key()));
                    return;
                }
            });
            std::size_t position = 0;
            for (auto it = node.begin(); it != node.end(); ++it, ++position) {
                if (!known[position]) _unknownKeys.push_back(KeyPath(path, it.key()));
            }
            if constexpr (requires { value.OnAfterLoad(); }) value.OnAfterLoad();
        }
    }

    // List items start as default values; a record held by pointer starts as a default record.
    template <typename Item>
    static Item NewItem() {
        if constexpr (json_types::IsShared<Item>::value && !CustomJsonValue<Item>) {
            return std::make_shared<typename Item::element_type>();
        } else {
            return Item{};
        }
    }

    template <typename T>
    void ReadInteger(const nlohmann::ordered_json& node, T& value, const std::string& path) {
        long double number = 0;
        if (node.is_number_unsigned()) {
            number = static_cast<long double>(node.get<std::uint64_t>());
        } else if (node.is_number_integer()) {
            number = static_cast<long double>(node.get<std::int64_t>());
        } else if (node.is_number_float() && std::trunc(node.get<double>()) == node.get<double>()) {
            number = node.get<double>();
        } else {
            return Mismatch(path, "an integer", node);
        }
        if (number < static_cast<long double>(std::numeric_limits<T>::min()) ||
            number > static_cast<long double>(std::numeric_limits<T>::max())) {
            return Fail(path, "the number " + node.dump() + " is out of range");
        }
        value = static_cast<T>(number);
    }

    // Named enumerations read a name, or a number that is one of their values; others a number.
    template <typename E>
    void ReadEnum(const nlohmann::ordered_json& node, E& value, const std::string& path) {
        using Number = std::underlying_type_t<E>;
        if constexpr (NamedEnum<E>) {
            if (node.is_string()) {
                if (auto named = EnumFromName<E>(node.get<std::string>())) {
                    value = *named;
                    return;
                }
                return Fail(path,
                            "unknown name " + node.dump() + " (expected one of " + EnumNameList<E>() + ")");
            }
            if (!node.is_number()) return Mismatch(path, "a name (one of " + EnumNameList<E>() + ")", node);
            Number number{};
            std::size_t before = _errors.size();
            ReadInteger(node, number, path);
            if (_errors.size() != before) return;
            if (!IsNamedValue(static_cast<E>(number))) {
                return Fail(path, "the number " + node.dump() +
                                      " is no value of the enumeration (expected one of " +
                                      EnumNameList<E>() + ")");
            }
            value = static_cast<E>(number);
        } else {
            Number number{};
            std::size_t before = _errors.size();
            ReadInteger(node, number, path);
            if (_errors.size() == before) value = static_cast<E>(number);
        }
    }

    Mode _mode;
    std::vector<JsonFieldError> _errors;
    std::vector<std::string> _unknownKeys;
};

}  // namespace eng
