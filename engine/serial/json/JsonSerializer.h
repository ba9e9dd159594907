#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

/// Thrown when a JSON text cannot be read as the requested record.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The engine's record serializer on nlohmann-json. A record lists its fields in order:
///   template <class V> void VisitFields(V& v) { v("deviceId", deviceId); v("level", level); }
/// Field types: bool, integers, float, double, enums (as their number), std::string, std::vector
/// and std::map from text of any of these, nested records, and std::shared_ptr to a record
/// (written as the record, or as its defaults when null). A record may also have
/// `void OnBeforeStore()` (called before its fields are written) and `void OnAfterLoad()` (called
/// after its fields are read), to keep fields of its own in step with what is stored. Writing gives the keys
/// in field order; reading leaves fields whose keys are absent (or null) at their current values and ignores
/// unknown keys. A malformed text, a top level that is not an object or a value of the wrong
/// type is an error (JsonReadError), never a partly read record.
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
        if (!node.is_object()) throw JsonReadError("JSON text is not an object");
        T copy = record;
        Read(node, copy, "");
        record = std::move(copy);
    }

    /// Parses a JSON text; throws JsonReadError with the parser's message.
    static nlohmann::ordered_json Parse(const std::string& text);

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <typename T>
    struct IsMap : std::false_type {};
    template <typename T, typename C, typename A>
    struct IsMap<std::map<std::string, T, C, A>> : std::true_type {};
    template <typename T>
    struct IsShared : std::false_type {};
    template <typename T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};

    struct Writer {
        nlohmann::ordered_json& node;
        template <typename F>
        void operator()(const char* key, const F& field) {
            Write(node[key], field);
        }
    };

    struct Reader {
        const nlohmann::ordered_json& node;
        const std::string& path;
        template <typename F>
        void operator()(const char* key, F& field) {
            auto it = node.find(key);
            if (it == node.end() || it->is_null()) return;
            Read(*it, field, path.empty() ? std::string(key) : path + "." + key);
        }
    };

    template <typename T>
    static constexpr bool HasFields = requires(T& record, Writer& w) {
        record.VisitFields(w);
    };

    /// Floats are written with their own shortest digits (0.1f as 0.1, not 0.100000001).
    static double FloatToDouble(float value);

    template <typename T>
    static void Write(nlohmann::ordered_json& node, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            node = value;
        } else if constexpr (std::is_same_v<T, float>) {
            node = FloatToDouble(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            node = value;
        } else if constexpr (std::is_enum_v<T>) {
            node = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            node = value;
        } else if constexpr (IsVector<T>::value) {
            node = nlohmann::ordered_json::array();
            for (const auto& item : value) {
                nlohmann::ordered_json child;
                Write(child, item);
                node.push_back(std::move(child));
            }
        } else if constexpr (IsMap<T>::value) {
            node = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value) Write(node[key], item);
        } else if constexpr (IsShared<T>::value) {
            using Record = typename T::element_type;
            if (value) {
                Write(node, *value);
            } else {
                Write(node, Record{});
            }
        } else {
            static_assert(HasFields<T>, "field type not supported by JsonSerializer");
            node = nlohmann::ordered_json::object();
            if constexpr (requires { const_cast<T&>(value).OnBeforeStore(); })
                const_cast<T&>(value).OnBeforeStore();
            Writer writer{node};
            const_cast<T&>(value).VisitFields(writer);
        }
    }

    [[noreturn]] static void Mismatch(const std::string& path, const char* expected);

    template <typename T>
    static void Read(const nlohmann::ordered_json& node, T& value, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!node.is_boolean()) Mismatch(path, "a boolean");
            value = node.get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!node.is_number()) Mismatch(path, "a number");
            value = node.get<T>();
        } else if constexpr (std::is_integral_v<T>) {
            if (node.is_number_integer()) {
                value = node.get<T>();
            } else if (node.is_number_float() && std::trunc(node.get<double>()) == node.get<double>()) {
                value = static_cast<T>(node.get<double>());
            } else {
                Mismatch(path, "an integer");
            }
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(node, number, path);
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!node.is_string()) Mismatch(path, "a string");
            value = node.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!node.is_array()) Mismatch(path, "an array");
            T items;
            items.reserve(node.size());
            for (const auto& child : node) {
                typename T::value_type item{};
                if (!child.is_null()) Read(child, item, path + "[]");
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (IsMap<T>::value) {
            if (!node.is_object()) Mismatch(path, "an object");
            T items;
            for (const auto& [key, child] : node.items()) {
                typename T::mapped_type item{};
                if (!child.is_null()) Read(child, item, path + "." + key);
                items.emplace(key, std::move(item));
            }
            value = std::move(items);
        } else if constexpr (IsShared<T>::value) {
            using Record = typename T::element_type;
            auto record = std::make_shared<Record>();
            Read(node, *record, path);
            value = std::move(record);
        } else {
            static_assert(HasFields<T>, "field type not supported by JsonSerializer");
            if (!node.is_object()) Mismatch(path, "an object");
            Reader reader{node, path};
            value.VisitFields(reader);
            if constexpr (requires { value.OnAfterLoad(); }) value.OnAfterLoad();
        }
    }
};

}  // namespace eng
