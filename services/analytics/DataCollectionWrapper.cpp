/*
 * Both Add overloads below wrap their value in the variant and hand it to Put, whose linear search
 * keeps keys unique among the entries added this way. ToString then writes the entries in vector
 * order.
 */
#include "services/analytics/DataCollectionWrapper.h"

#include <nlohmann/json.hpp>

void DataCollectionWrapper::Add(const std::string& key, long long value) {
    Put(key, value);
}

void DataCollectionWrapper::Add(const std::string& key, const std::string& value) {
    Put(key, value);
}

void DataCollectionWrapper::Put(const std::string& key, Value value) {
    for (auto& entry : DataDictionary) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    DataDictionary.emplace_back(key, std::move(value));
}

std::string DataCollectionWrapper::ToString() const {
    // ordered_json keeps insertion order; the default nlohmann::json would sort the keys by name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : DataDictionary) {
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    }
    return json.dump(2);
}
