#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

/// One named value of an enumeration.
template <typename E>
struct EnumName {
    std::string_view Name;
    E Value;
};

/// The names of an enumeration's values, shared by every reader and writer that stores it by name
/// (JSON content, log lines). Specialize it next to the enumeration:
///
///     template <> struct eng::EnumNames<EnvironmentType> {
///         static constexpr eng::EnumName<EnvironmentType> VALUES[] = {
///             {"Forest", EnvironmentType::Forest}, {"Winter", EnvironmentType::Winter}};
///     };
///
/// The binary save codec stores enumerations by number and does not need this.
template <typename E>
struct EnumNames;

/// An enumeration with an EnumNames specialization.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::VALUES[0].Name;
};

/// The name of `value`, or its number as text when it has none.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& entry : EnumNames<E>::VALUES) {
        if (entry.Value == value) return std::string(entry.Name);
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

/// The value named `name` (exact, case-sensitive), or nothing.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::VALUES) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

/// Whether `value` is one of the named values.
template <NamedEnum E>
bool IsNamedValue(E value) {
    for (const auto& entry : EnumNames<E>::VALUES) {
        if (entry.Value == value) return true;
    }
    return false;
}

/// The names joined by ", " (for error messages).
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames<E>::VALUES) {
        if (!list.empty()) list += ", ";
        list += entry.Name;
    }
    return list;
}

}  // namespace eng
