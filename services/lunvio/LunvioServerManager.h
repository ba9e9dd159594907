#pragma once

#include <cstddef>

#include "engine/async/Task.h"

namespace LunvioSpace {

/// The studio backend's server-time query.
class LunvioServerManager {
public:
    /// The answer of "/info".
    struct LunvioServerTime {
        int ts_int = -1;
        template <typename F>
        static void DescribeFields(F& field) {
            field("ts_int", &LunvioServerTime::ts_int);
        }
    };

    /// Seconds the server-time request may take.
    static constexpr int SERVER_TIME_TIMEOUT_SECONDS = 3;
    /// Largest answer accepted, in bytes (a real one is a few dozen).
    static constexpr std::size_t SERVER_TIME_MAX_BYTES = 64 * 1024;

    /// The server's time in whole seconds, or -1 on any failure; completes when the request ends.
    /// Callers that ask while a query runs share its answer: one request is in flight at most.
    /// Without a usable backend address nothing is sent and the answer is -1.
    static eng::Task<int> GetServerTime();
    /// True while a server-time request runs.
    static bool QueryRunning();
    /// Server-time requests sent so far in this process.
    static int RequestsSent();
    /// Forgets the running query and the count (for tests).
    static void ResetForTests();
};

}  // namespace LunvioSpace
