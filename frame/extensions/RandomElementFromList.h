#pragma once

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Random picks from lists and dictionaries.
class RandomElementFromList {
public:
    RandomElementFromList() = delete;

    // A random element (from the class's own generator), or the default value for a null or
    // empty list.
    template <typename T>
    static T GetRandomElement(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return T{};
        std::uniform_int_distribution<size_t> pick(0, list->size() - 1);
        return (*list)[pick(random.Get())];
    }
    template <typename T>
    static T GetRandomElement(const std::vector<T>& list) {
        return GetRandomElement(&list);
    }

    // A random (key, value) pair, picked on the engine's generator among the keys in the
    // dictionary's order; throws std::invalid_argument for a null or empty dictionary.
    template <typename TDictionary>
    static std::pair<typename TDictionary::key_type, typename TDictionary::mapped_type> GetRandomKeyValue(
        const TDictionary* dictionary) {
        if (dictionary == nullptr || dictionary->empty())
            throw std::invalid_argument("Dictionary is null or empty.");
        std::vector<typename TDictionary::key_type> keys;
        keys.reserve(dictionary->size());
        for (const auto& pair : *dictionary) keys.push_back(pair.first);
        const auto& key = keys[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(keys.size())))];
        return {key, dictionary->at(key)};
    }
    template <typename TDictionary>
    static std::pair<typename TDictionary::key_type, typename TDictionary::mapped_type> GetRandomKeyValue(
        const TDictionary& dictionary) {
        return GetRandomKeyValue(&dictionary);
    }

    // Reseeds the class's own generator (it follows the engine's seed otherwise).
    static void Seed(unsigned int seed) { random.Seed(seed); }

private:
    static inline eng::SeededGenerator random;
};
