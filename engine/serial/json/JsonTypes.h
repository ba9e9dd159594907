#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/nrbf/List.h"

namespace eng {

/// A field type that JSON stores in a form of its own (a clip by its name, a template by its
/// key, a vector as an array): specialize it with
///     static void Write(nlohmann::ordered_json& node, const T& value);
///     static std::optional<std::string> Read(const nlohmann::ordered_json& node, T& value);
/// where Read gives the fault's message (such as "expected a string, found an integer"), leaving
/// `value` as it was, or nothing on success.
template <typename T>
struct JsonValue;

template <typename T>
concept CustomJsonValue = requires(nlohmann::ordered_json& node, T& value) {
    JsonValue<T>::Write(node, static_cast<const T&>(value));
    {
        JsonValue<T>::Read(static_cast<const nlohmann::ordered_json&>(node), value)
        } -> std::same_as<std::optional<std::string>>;
};

}  // namespace eng

namespace eng::json_types {

// Lists stored as JSON arrays: std::vector and the save codec's List.
template <typename T>
struct IsSequence : std::false_type {};
template <typename T, typename A>
struct IsSequence<std::vector<T, A>> : std::true_type {
    using Item = T;
    static std::vector<T, A> FromItems(std::vector<T> items) { return std::vector<T, A>(std::move(items)); }
};
template <typename T>
struct IsSequence<nrbf::List<T>> : std::true_type {
    using Item = T;
    static nrbf::List<T> FromItems(std::vector<T> items) {
        nrbf::List<T> list;
        for (T& item : items) list.Add(std::move(item));
        return list;
    }
};

// Maps from text stored as JSON objects.
template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

}  // namespace eng::json_types
