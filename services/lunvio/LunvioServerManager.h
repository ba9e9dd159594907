#pragma once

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

    /// The server's time in whole seconds, or -1 on any failure; completes when the request ends.
    static eng::Task<int> GetServerTime();
};

}  // namespace LunvioSpace
