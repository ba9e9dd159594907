/*
 * Records log messages by subscribing on construction and unsubscribing on destruction; the
 * queries scan the recorded list.
 */
#include "engine/core/LogCapture.h"

namespace eng {

LogCapture::LogCapture() {
    // The callback holds `this`, so the object must stay at one address until the destructor
    // unsubscribes it.
    _id = Log::Subscribe([this](LogType type, const std::string& message) {
        _entries.push_back({type, message});
    });
}

LogCapture::~LogCapture() {
    Log::Unsubscribe(_id);
}

bool LogCapture::Contains(LogType type, std::string_view message) const {
    for (const Entry& e : _entries)
        if (e.Type == type && e.Message == message) return true;
    return false;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> result;
    for (const Entry& e : _entries)
        if (e.Type == type) result.push_back(e.Message);
    return result;
}

}  // namespace eng
