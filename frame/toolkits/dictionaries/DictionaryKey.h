#pragma once

#include <memory>
#include <optional>
#include <type_traits>

// What counts as a missing key in stored dictionary data: a null pointer, an empty smart pointer or
// an empty optional. Plain values are never missing.
class DictionaryKey {
public:
    DictionaryKey() = delete;

    template <typename TKey>
    static bool IsMissing(const TKey& key) {
        if constexpr (IsOptional<TKey>::value) {
            return !key.has_value();
        } else if constexpr (std::is_pointer_v<TKey> || requires { key == nullptr; }) {
            return key == nullptr;
        } else {
            return false;
        }
    }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};
