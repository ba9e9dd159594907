#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

/// Captures log messages for the lifetime of the object (tests read them back).
class LogCapture {
public:
    struct Entry {
        LogType Type;
        std::string Message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every message received so far, in order.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// True when some message of `type` equals `message` exactly.
    bool Contains(LogType type, std::string_view message) const;
    /// Messages of one type, in order.
    std::vector<std::string> Messages(LogType type) const;
    /// Forgets what was captured.
    void Clear() { _entries.clear(); }

private:
    std::uint64_t _id;
    std::vector<Entry> _entries;
};

}  // namespace eng
