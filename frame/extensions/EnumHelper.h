#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "frame/extensions/EnumValues.h"

// Random values of an enumeration, from the class's own generator.
class EnumHelper {
public:
    EnumHelper() = delete;

    // One of the declared values, each listed entry equally likely; throws std::logic_error for
    // an enumeration without values.
    template <typename T>
    static T GetRandomEnumValue() {
        const std::vector<T> values = SortedValues<T>();
        if (values.empty()) throw std::logic_error("The enumeration has no values.");
        return Pick(values);
    }

    // As GetRandomEnumValue among the values other than `valueToExclude`; throws std::logic_error
    // "All enum values are excluded." when none is left.
    template <typename T>
    static T GetRandomEnumValueExcept(T valueToExclude) {
        std::vector<T> values = SortedValues<T>();
        std::erase(values, valueToExclude);
        if (values.empty()) throw std::logic_error("All enum values are excluded.");
        return Pick(values);
    }

    // Reseeds the class's own generator (seeded from the system at start).
    static void Seed(unsigned int seed) { _random.Seed(seed); }

private:
    template <typename T>
    static std::vector<T> SortedValues() {
        static_assert(std::is_enum_v<T>, "EnumHelper works on enumerations");
        std::vector<T> values(EnumValues<T>::Values.begin(), EnumValues<T>::Values.end());
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
        });
        return values;
    }

    template <typename T>
    static T Pick(const std::vector<T>& values) {
        std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
        return values[pick(_random.Get())];
    }

    static inline eng::SeededGenerator _random;
};
