/*
 * Collects event values under keys that show their type. The overloads choose the stored key and
 * pass it to Store, which appends in order and throws on a repeat.
 */
#include "services/publisher/Data.h"

#include <stdexcept>

namespace Vorland::SabelSDK::Analytics {

void Data::AddValue(const std::string& key, int value) {
    Store("i9" + key, value);
}

void Data::AddValue(const std::string& key, const std::string& value) {
    if (value.empty()) return;
    Store(key, value);
}

// Without this overload a string literal would convert to bool in preference to std::string.
void Data::AddValue(const std::string& key, const char* value) {
    if (value == nullptr) return;
    AddValue(key, std::string(value));
}

void Data::AddValue(const std::string& key, bool value) {
    AddValue(key, value ? 1 : 0);
}

void Data::AddValue(const std::string& key, long long value) {
    Store("u9" + key, value);
}

void Data::AddValue(const std::string& key, double value) {
    Store(key, value);
}

// Duplicates are judged by the stored key: an int and a text named "score" can coexist as
// "i9score" and "score", but a text and a double of that name collide.
void Data::Store(const std::string& storedKey, eng::publisher::AnalyticsValue value) {
    for (const auto& entry : Dictionary) {
        if (entry.first == storedKey) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        storedKey);
        }
    }
    Dictionary.emplace_back(storedKey, std::move(value));
}

}  // namespace Vorland::SabelSDK::Analytics
