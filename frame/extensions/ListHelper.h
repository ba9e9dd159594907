#pragma once

#include <stdexcept>
#include <vector>

class ListHelper {
public:
    ListHelper() = delete;

    // Cuts the list down to `count` elements (a larger count leaves it as it is); returns it.
    // Throws std::invalid_argument for a null list and std::out_of_range for a negative count.
    template <typename T>
    static std::vector<T>* TrimList(std::vector<T>* list, int count) {
        if (list == nullptr) throw std::invalid_argument("The list cannot be null.");
        if (count < 0) throw std::out_of_range("Count cannot be negative.");
        if (static_cast<size_t>(count) < list->size()) list->erase(list->begin() + count, list->end());
        return list;
    }
    template <typename T>
    static std::vector<T>& TrimList(std::vector<T>& list, int count) {
        return *TrimList(&list, count);
    }
};
