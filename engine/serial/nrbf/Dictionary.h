#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/HashHelpers.h"

namespace eng::nrbf {

/// A dictionary that records itself as the platform's generic dictionary does: entries enumerate in
/// the platform's order (insertion order, a freed slot reused by the next insert), the hash size
/// grows through the platform's primes (0, 3, 7, 17, ...) and the version counts every change.
/// Lookups walk the entries; the game's dictionaries hold a handful of keys.
template <typename K, typename V>
class Dictionary {
public:
    /// One live entry.
    struct Pair {
        K Key;
        V Value;
    };

    /// An empty dictionary with no buckets (it records as the three-member shape).
    Dictionary() = default;

    /// Rebuilds a dictionary as the platform does after reading one: `hashSize` buckets, each pair
    /// inserted in turn, then `version` restored. Throws std::invalid_argument on a duplicate key,
    /// a negative hash size, or pairs recorded without buckets.
    static Dictionary Restore(int version, int hashSize, const std::vector<Pair>& pairs) {
        if (hashSize < 0) {
            throw std::invalid_argument("Dictionary hash size cannot be negative");
        }
        if (hashSize == 0 && !pairs.empty()) {
            throw std::invalid_argument("Dictionary pairs recorded without buckets");
        }
        Dictionary dictionary;
        dictionary._hashSize = hashSize;
        for (const Pair& pair : pairs) {
            dictionary.Insert(pair.Key, pair.Value, true);
        }
        dictionary._version = version;
        return dictionary;
    }

    /// Number of live entries.
    int Count() const { return static_cast<int>(_entries.size()) - _freeCount; }
    /// Recorded bucket count (0 before the first insert).
    int HashSize() const { return _hashSize; }
    /// Change counter, as the platform's dictionary keeps it.
    int Version() const { return _version; }

    /// Whether `key` has an entry.
    bool ContainsKey(const K& key) const { return FindEntry(key) >= 0; }
    /// Copies the value of `key` into `value`; returns whether `key` has an entry.
    bool TryGetValue(const K& key, V& value) const {
        int index = FindEntry(key);
        if (index < 0) {
            return false;
        }
        value = _entries[static_cast<std::size_t>(index)].Value;
        return true;
    }
    /// The value of `key`; throws std::out_of_range when it has none.
    const V& At(const K& key) const {
        int index = FindEntry(key);
        if (index < 0) {
            throw std::out_of_range("Dictionary key not found");
        }
        return _entries[static_cast<std::size_t>(index)].Value;
    }
    /// Adds an entry; throws std::invalid_argument when `key` already has one.
    void Add(const K& key, V value) { Insert(key, std::move(value), true); }
    /// Sets the value of `key`, adding an entry when it has none (a change either way).
    void Set(const K& key, V value) { Insert(key, std::move(value), false); }
    /// Removes the entry of `key`; returns whether there was one.
    bool Remove(const K& key) {
        int index = FindEntry(key);
        if (index < 0) {
            return false;
        }
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        entry = Entry{};
        entry.Next = _freeList;
        _freeList = index;
        ++_freeCount;
        ++_version;
        return true;
    }
    /// Removes every entry; the buckets stay.
    void Clear() {
        if (_entries.empty()) {
            return;
        }
        _entries.clear();
        _freeList = -1;
        _freeCount = 0;
        ++_version;
    }

    /// The live entries in the platform's enumeration order.
    std::vector<Pair> Pairs() const {
        std::vector<Pair> pairs;
        pairs.reserve(static_cast<std::size_t>(Count()));
        for (const Entry& entry : _entries) {
            if (entry.Used) {
                pairs.push_back(Pair{entry.Key, entry.Value});
            }
        }
        return pairs;
    }
    /// Calls `visit(key, value)` for each live entry in enumeration order.
    template <typename F>
    void ForEach(F&& visit) const {
        for (const Entry& entry : _entries) {
            if (entry.Used) {
                visit(entry.Key, entry.Value);
            }
        }
    }

    /// Dictionaries are equal when they hold the same entries in the same order.
    friend bool operator==(const Dictionary& a, const Dictionary& b) {
        std::vector<Pair> pa = a.Pairs();
        std::vector<Pair> pb = b.Pairs();
        if (pa.size() != pb.size()) {
            return false;
        }
        for (std::size_t i = 0; i < pa.size(); ++i) {
            if (!(pa[i].Key == pb[i].Key) || !(pa[i].Value == pb[i].Value)) {
                return false;
            }
        }
        return true;
    }

private:
    struct Entry {
        K Key{};
        V Value{};
        bool Used = false;
        int Next = -1;
    };

    int FindEntry(const K& key) const {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].Used && _entries[i].Key == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void Insert(const K& key, V value, bool add) {
        if (_hashSize == 0) {
            _hashSize = HashHelpers::GetPrime(0);
        }
        int existing = FindEntry(key);
        if (existing >= 0) {
            if (add) {
                throw std::invalid_argument("An item with the same key has already been added");
            }
            _entries[static_cast<std::size_t>(existing)].Value = std::move(value);
            ++_version;
            return;
        }
        std::size_t index;
        if (_freeCount > 0) {
            index = static_cast<std::size_t>(_freeList);
            _freeList = _entries[index].Next;
            --_freeCount;
        } else {
            if (static_cast<long long>(_entries.size()) == _hashSize) {
                _hashSize = HashHelpers::ExpandPrime(static_cast<int>(_entries.size()));
            }
            index = _entries.size();
            _entries.emplace_back();
        }
        _entries[index] = Entry{key, std::move(value), true, -1};
        ++_version;
    }

    std::vector<Entry> _entries;  // the platform's entries array up to its high-water count
    int _freeList = -1;
    int _freeCount = 0;
    int _hashSize = 0;
    int _version = 0;
};

}  // namespace eng::nrbf
