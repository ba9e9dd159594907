#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "frame/toolkits/dictionaries/DictionaryKey.h"

// A dictionary whose stored form is a list of entries kept current at every edit, with the
// position of each key's entry, so that an existing key is replaced in place. Reads go through a
// hash map that is rebuilt after loading; repeated or missing keys met on load set keyCollision.
template <typename TKey, typename TValue>
class GenericDictionary {
public:
    // An entry of the stored list.
    struct KeyValuePair {
        KeyValuePair() = default;
        KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

        TKey Key{};
        TValue Value{};

        template <typename F>
        static void DescribeFields(F& field) {
            field("Key", &KeyValuePair::Key);
            field("Value", &KeyValuePair::Value);
        }
    };

    using Map = std::unordered_map<TKey, TValue>;
    using Pair = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    // The indexer: reads like the map's lookup, assignment goes through Set.
    class Indexer {
    public:
        Indexer(GenericDictionary& owner, const TKey& key) : _owner(owner), _key(key) {}
        Indexer& operator=(TValue value) {
            _owner.Set(_key, std::move(value));
            return *this;
        }
        operator const TValue&() const { return _owner.Get(_key); }

    private:
        GenericDictionary& _owner;
        TKey _key;
    };

    GenericDictionary() = default;

    // The value of `key`; a missing key throws std::out_of_range.
    const TValue& Get(const TKey& key) const { return dict.at(key); }
    // Sets the value of `key`: an existing entry is replaced where it stands, a new one appended.
    void Set(const TKey& key, TValue value) {
        RejectMissing(key);
        auto position = indexByKey.find(key);
        if (position != indexByKey.end()) {
            list[static_cast<size_t>(position->second)] = KeyValuePair(key, value);
        } else {
            list.emplace_back(key, value);
            indexByKey[key] = static_cast<int>(list.size()) - 1;
        }
        dict[key] = std::move(value);
    }
    const TValue& operator[](const TKey& key) const { return Get(key); }
    Indexer operator[](const TKey& key) { return Indexer(*this, key); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(dict.size());
        for (const auto& pair : dict) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(dict.size());
        for (const auto& pair : dict) values.push_back(pair.second);
        return values;
    }

    bool ContainsKey(const TKey& key) const { return dict.count(key) != 0; }

    // Adds a new key; a key already present throws std::invalid_argument and changes nothing.
    void Add(const TKey& key, TValue value) {
        RejectMissing(key);
        if (!dict.emplace(key, value).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        list.emplace_back(key, std::move(value));
        indexByKey[key] = static_cast<int>(list.size()) - 1;
    }

    // Removes `key` and its entry; false when there is none.
    bool Remove(const TKey& key) {
        auto found = dict.find(key);
        if (found == dict.end()) return false;
        dict.erase(found);
        auto position = indexByKey.find(key);
        if (position != indexByKey.end()) {
            const size_t removed = static_cast<size_t>(position->second);
            indexByKey.erase(position);
            if (removed < list.size()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(removed));
                // Only entries whose recorded position moved are lowered, so that repeated keys
                // left in loaded data keep pointing at the entry that won.
                for (size_t i = removed; i < list.size(); ++i) {
                    auto moved = indexByKey.find(list[i].Key);
                    if (moved != indexByKey.end() && moved->second == static_cast<int>(i) + 1)
                        --moved->second;
                }
            }
        }
        return true;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = dict.find(key);
        if (found == dict.end()) return false;
        value = found->second;
        return true;
    }

    int Count() const { return static_cast<int>(dict.size()); }

    // A flag for callers; no operation consults it.
    bool IsReadOnly() const { return _isReadOnly; }
    void SetIsReadOnly(bool value) { _isReadOnly = value; }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    void Clear() {
        dict.clear();
        list.clear();
        indexByKey.clear();
    }

    // True when the key is present with an equal value.
    bool Contains(const Pair& pair) const {
        auto found = dict.find(pair.first);
        return found != dict.end() && found->second == pair.second;
    }

    // Writes the pairs to consecutive elements of `array` from `arrayIndex`.
    void CopyTo(std::vector<std::pair<TKey, TValue>>* array, int arrayIndex) const {
        if (array == nullptr) throw std::invalid_argument("The array cannot be null.");
        if (arrayIndex < 0) throw std::out_of_range("The starting array index cannot be negative.");
        if (static_cast<long long>(array->size()) - arrayIndex < Count()) {
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        }
        size_t index = static_cast<size_t>(arrayIndex);
        for (const auto& pair : dict) (*array)[index++] = std::pair<TKey, TValue>(pair.first, pair.second);
    }

    bool Remove(const Pair& pair) { return Contains(pair) ? Remove(pair.first) : false; }

    const_iterator begin() const { return dict.begin(); }
    const_iterator end() const { return dict.end(); }

    // Before-store callback: nothing to do, the list is always current.
    void OnBeforeStore() {}

    // After-load callback: rebuilds the lookup from the list. The first entry of a key wins; an
    // entry with a missing or repeated key stays in the list, is left out and sets keyCollision.
    void OnAfterLoad() {
        dict.clear();
        indexByKey.clear();
        keyCollision = false;
        for (size_t i = 0; i < list.size(); ++i) {
            const KeyValuePair& entry = list[i];
            if (!DictionaryKey::IsMissing(entry.Key) && !ContainsKey(entry.Key)) {
                dict.emplace(entry.Key, entry.Value);
                indexByKey.emplace(entry.Key, static_cast<int>(i));
            } else {
                keyCollision = true;
                eng::Log::Warning("GenericDictionary: skipped entry " + std::to_string(i) +
                                  (DictionaryKey::IsMissing(entry.Key) ? ", its key is missing"
                                                                       : ", its key is already present"));
            }
        }
    }

    // The stored form, the recorded positions and the collision flag (for inspection).
    const std::vector<KeyValuePair>& List() const { return list; }
    std::vector<KeyValuePair>& List() { return list; }
    const std::unordered_map<TKey, int>& IndexByKey() const { return indexByKey; }
    bool KeyCollision() const { return keyCollision; }

    // The stored fields, for the record serializer (the maps are rebuilt after loading).
    template <typename F>
    static void DescribeFields(F& field) {
        field("list", &GenericDictionary::list);
        field("keyCollision", &GenericDictionary::keyCollision);
    }

private:
    static void RejectMissing(const TKey& key) {
        if (DictionaryKey::IsMissing(key)) throw std::invalid_argument("Key cannot be null.");
    }

    std::vector<KeyValuePair> list;
    std::unordered_map<TKey, int> indexByKey;
    Map dict;
    bool keyCollision = false;
    bool _isReadOnly = false;
};
