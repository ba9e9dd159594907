#pragma once

#include <cstddef>
#include <unordered_map>

namespace eng {

class WebRequest;

/// Runs the sent web requests on one libcurl multi handle. `Poll` moves every transfer on as far
/// as it can without waiting and marks the finished ones done. Each Application has its own client:
/// the first request sent hooks Poll into its platform-events phase, so it runs once a frame; without
/// an Application the caller polls. A request still running when its client goes is let go (it never
/// finishes). Main thread only.
class WebClient {
public:
    /// The current application's client.
    static WebClient& Instance();
    /// Made by the application (see Instance).
    WebClient();
    ~WebClient();
    /// Drives the running transfers without blocking; finished requests become done here.
    void Poll();
    /// Number of requests still running.
    std::size_t ActiveCount() const { return _active.size(); }

    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

private:
    friend class WebRequest;
    bool Start(WebRequest& request);
    void Remove(WebRequest& request);
    void EnsurePolled();

    void* _multi = nullptr;
    bool _hooked = false;
    std::unordered_map<void*, WebRequest*> _active;
};

}  // namespace eng
