#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace eng::nrbf {

/// An ordered growable list that records itself as the platform's generic list does: its capacity
/// grows 0, 4, 8, 16, ... and its version counts every change, so a file we write looks like the
/// platform's and a list read from a file is written back with the capacity and version it had.
/// Capacity is a number only: slots past Count() take no memory.
template <typename T>
class List {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    /// An empty list of capacity 0.
    List() = default;
    /// An empty list of the given capacity (as the platform's list constructed with a capacity).
    explicit List(int capacity) : _capacity(capacity) {
        if (capacity < 0) {
            throw std::invalid_argument("List capacity cannot be negative");
        }
    }
    /// A list filled by adding each value in turn (capacity and version as after those adds).
    List(std::initializer_list<T> values) {
        for (const T& value : values) {
            Add(value);
        }
    }

    /// Builds a list exactly as recorded: `items` (its count), `capacity` (at least the count) and `version`.
    static List Restore(std::vector<T> items, int capacity, int version) {
        if (capacity < static_cast<long long>(items.size())) {
            throw std::invalid_argument("List capacity below its size");
        }
        List list;
        list._items = std::move(items);
        list._capacity = capacity;
        list._version = version;
        return list;
    }

    /// Number of items.
    int Count() const { return static_cast<int>(_items.size()); }
    /// Recorded length of the backing array.
    int Capacity() const { return _capacity; }
    /// Change counter, as the platform's list keeps it.
    int Version() const { return _version; }
    /// Whether the list has no items.
    bool Empty() const { return _items.empty(); }

    /// The item at `index`; throws std::out_of_range outside [0, Count()).
    const T& operator[](int index) const { return _items.at(Checked(index)); }
    /// Replaces the item at `index` (a change: the version rises).
    void Set(int index, T value) {
        _items.at(Checked(index)) = std::move(value);
        ++_version;
    }

    /// Appends `value`, growing the capacity as the platform's list does.
    void Add(T value) {
        Grow(Count() + 1);
        _items.push_back(std::move(value));
        ++_version;
    }
    /// Inserts `value` before `index` (0..Count()).
    void Insert(int index, T value) {
        if (index < 0 || index > Count()) {
            throw std::out_of_range("List insert index out of range");
        }
        Grow(Count() + 1);
        _items.insert(_items.begin() + index, std::move(value));
        ++_version;
    }
    /// Removes the item at `index`.
    void RemoveAt(int index) {
        _items.erase(_items.begin() + Checked(index));
        ++_version;
    }
    /// Removes the first item equal to `value`; returns whether one was found.
    bool Remove(const T& value) {
        int index = IndexOf(value);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }
    /// Removes every item; the capacity stays.
    void Clear() {
        _items.clear();
        ++_version;
    }
    /// Position of the first item equal to `value`, or -1.
    int IndexOf(const T& value) const {
        auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    /// Whether an item equals `value`.
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// Iteration over the items in order.
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    /// Lists are equal when their items are; capacity and version are not compared.
    friend bool operator==(const List& a, const List& b) { return a._items == b._items; }

private:
    static constexpr int MAX_ARRAY_LENGTH = 0x7FEFFFFF;

    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("List index out of range");
        }
        return static_cast<std::size_t>(index);
    }
    void Grow(int min) {
        if (min <= _capacity) {
            return;
        }
        long long capacity = _capacity == 0 ? 4 : 2LL * _capacity;
        if (capacity > MAX_ARRAY_LENGTH) {
            capacity = MAX_ARRAY_LENGTH;
        }
        if (capacity < min) {
            capacity = min;
        }
        _capacity = static_cast<int>(capacity);
    }

    std::vector<T> _items;
    int _capacity = 0;
    int _version = 0;
};

}  // namespace eng::nrbf
