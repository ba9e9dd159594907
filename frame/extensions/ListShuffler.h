#pragma once

#include <algorithm>
#include <vector>

#include "frame/extensions/Extensions.h"

class ListShuffler {
public:
    ListShuffler() = delete;

    // Shuffles in place exactly as Extensions::Shuffle.
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        Extensions::Shuffle(list);
    }

    // A copy of `list` without any element equal to one of `elementsToRemove`.
    template <typename T>
    static std::vector<T> RemoveElements(const std::vector<T>& list, const std::vector<T>& elementsToRemove) {
        std::vector<T> result = list;
        for (const T& element : elementsToRemove) std::erase(result, element);
        return result;
    }
};
