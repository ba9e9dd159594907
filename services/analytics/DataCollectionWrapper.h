#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The context of a studio analytics event: an insertion-ordered map written as indented JSON.
class DataCollectionWrapper {
public:
    using Value = std::variant<long long, std::string>;

    std::vector<std::pair<std::string, Value>> DataDictionary;

    // A present key keeps its position and takes the new value.
    void Add(const std::string& key, long long value);
    void Add(const std::string& key, int value) { Add(key, static_cast<long long>(value)); }
    void Add(const std::string& key, const std::string& value);
    void Add(const std::string& key, const char* value) { Add(key, std::string(value)); }

    // Two-space indent, line feeds, ": " between key and value; "{}" when empty.
    std::string ToString() const;

private:
    void Put(const std::string& key, Value value);
};
