#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// One call that a stand-in of an outside SDK or platform service received.
struct RecordedCall {
    std::int64_t Frame = 0;       ///< Time::FrameCount() when the call arrived
    double Time = 0;              ///< Time::UnscaledTime() when the call arrived
    std::string Service;          ///< the stand-in, e.g. "com.Lunvio.LunvioJava"
    std::string Method;           ///< the member called, e.g. "SendEvent"
    nlohmann::ordered_json Args;  ///< the arguments, as a JSON array (secrets redacted by the caller)

    /// The call as one compact JSON object: frame, time, service, method, args.
    std::string ToJsonLine() const;
};

/// The shared record of every call the stand-ins receive. The most recent calls (at least KEPT_CALLS)
/// are kept in memory for tests and, once a file is opened (`--record FILE`), every call is appended to it
/// as one JSON line, flushed at once so a crash keeps what came before. Stand-ins must never pass secrets
/// in `args`. Main thread only.
class CallRecorder {
public:
    /// The most recent calls that memory always holds (up to twice as many are held): a few levels' worth,
    /// so that a long session's record stops growing within its first levels.
    static constexpr std::size_t KEPT_CALLS = 512;

    /// Records one call; `args` should be a JSON array.
    static void Record(std::string_view service, std::string_view method,
                       nlohmann::ordered_json args = nlohmann::ordered_json::array());
    /// The calls recorded since start-up or the last Clear, in order: every one until the memory's window
    /// is full, the most recent ones after that.
    static const std::vector<RecordedCall>& Calls();
    /// The calls of one service, optionally of one method only, in order.
    static std::vector<RecordedCall> CallsOf(std::string_view service, std::string_view method = {});
    /// Forgets the calls in memory (the file keeps its lines).
    static void Clear();
    /// Starts writing calls to `path` (truncated); returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    /// Stops writing to the file.
    static void CloseFile();
};

}  // namespace eng
