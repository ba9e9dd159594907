#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "frame/toolkits/dictionaries/DictionaryKey.h"

// A hash map that the record serializer can store: before storing it copies itself into a list
// of entries, and after loading it rebuilds itself from that list.
template <typename TKey, typename TValue>
class DictionarySerializable : public std::unordered_map<TKey, TValue> {
public:
    class KeyValueData {
    public:
        KeyValueData() = default;
        KeyValueData(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

        TKey Key{};
        TValue Value{};

        template <typename F>
        static void DescribeFields(F& field) {
            field("Key", &KeyValueData::Key);
            field("Value", &KeyValueData::Value);
        }
    };

    using std::unordered_map<TKey, TValue>::unordered_map;

    // Before-store callback: the stored list becomes the map's pairs, in its enumeration order.
    void OnBeforeStore() {
        keyValues.clear();
        keyValues.reserve(this->size());
        for (const auto& [key, value] : *this) keyValues.emplace_back(key, value);
    }

    // After-load callback: the map becomes the stored entries. An entry whose key is missing or
    // repeated is logged and skipped; the entries after it still load.
    void OnAfterLoad() {
        this->clear();
        for (size_t i = 0; i < keyValues.size(); ++i) {
            const KeyValueData& entry = keyValues[i];
            if (DictionaryKey::IsMissing(entry.Key)) {
                eng::Log::Warning("DictionarySerializable: skipped entry " + std::to_string(i) +
                                  ", its key is missing");
                continue;
            }
            if (!this->emplace(entry.Key, entry.Value).second) {
                eng::Log::Warning("DictionarySerializable: skipped entry " + std::to_string(i) +
                                  ", its key is already present");
            }
        }
    }

    // The stored form as last written by OnBeforeStore or by the serializer.
    const std::vector<KeyValueData>& KeyValues() const { return keyValues; }

    // The stored fields, for the record serializer.
    template <typename F>
    static void DescribeFields(F& field) {
        field("keyValues", &DictionarySerializable::keyValues);
    }

private:
    std::vector<KeyValueData> keyValues;
};
