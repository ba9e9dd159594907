#pragma once

#include <string>

#include "engine/sdk/publisher/PublisherServices.h"

namespace Vorland::SabelSDK::Analytics {

// The value record of a publisher analytics event. Keys carry a type prefix ("i9" whole numbers,
// "u9" 64-bit numbers); a stored key may be added once.
class Data {
public:
    // Stored keys in the order they were added; the core receives this map itself.
    eng::publisher::AnalyticsValues Dictionary;

    void AddValue(const std::string& key, int value);
    // Empty or missing texts are left out.
    void AddValue(const std::string& key, const std::string& value);
    void AddValue(const std::string& key, const char* value);
    void AddValue(const std::string& key, bool value);
    void AddValue(const std::string& key, long long value);
    void AddValue(const std::string& key, double value);

private:
    void Store(const std::string& storedKey, eng::publisher::AnalyticsValue value);
};

}  // namespace Vorland::SabelSDK::Analytics
