#include "engine/io/WebClient.h"

#include <curl/curl.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/io/WebRequest.h"

namespace eng {

WebClient& WebClient::Instance() {
    return Application::System<WebClient>();
}

WebClient::WebClient() {
    // Once per process, and never undone: requests held in statics may outlive any client.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (curlReady) _multi = curl_multi_init();
}

WebClient::~WebClient() {
    for (auto& [easy, request] : _active) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
        request->_client = nullptr;
    }
    _active.clear();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void WebClient::EnsurePolled() {
    // Polled in the platform-events phase, so routines and tasks see a finished request in the
    // same frame. The hook dies with its application; the quit hook lets the next one hook again.
    if (_hooked || !Application::Exists()) return;
    Application& app = Application::Current();
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::WebRequests, [this] { Poll(); });
    app.AddQuitHook([this] { _hooked = false; });
    _hooked = true;
}

bool WebClient::Start(WebRequest& request) {
    if (!_multi) return false;
    EnsurePolled();
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request._easy)) != CURLM_OK) {
        return false;
    }
    _active[request._easy] = &request;
    request._client = this;
    return true;
}

void WebClient::Remove(WebRequest& request) {
    auto it = _active.find(request._easy);
    if (it == _active.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->first);
    _active.erase(it);
    request._client = nullptr;
}

void WebClient::Poll() {
    if (!_multi || _active.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<WebRequest*> followed;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = _active.find(message->easy_handle);
        if (it == _active.end()) continue;
        WebRequest* request = it->second;
        int result = message->data.result;  // read before the message is invalidated
        curl_multi_remove_handle(multi, it->first);
        _active.erase(it);
        request->_client = nullptr;
        if (request->TakeRedirect(result)) {
            if (!request->IsDone()) followed.push_back(request);
            continue;
        }
        request->Finish(result);
    }
    // Started again only once the finished messages are all read.
    for (WebRequest* request : followed) {
        if (!Start(*request)) request->Fail("libcurl could not follow the redirect");
    }
    // Time-outs on the game clock (headless runs).
    std::vector<WebRequest*> late;
    for (auto& [easy, request] : _active) {
        if (request->PastDeadline()) late.push_back(request);
    }
    for (WebRequest* request : late) {
        Remove(*request);
        request->Fail("Timeout was reached (" + std::to_string(request->_timeoutSeconds) + " s)");
    }
}

}  // namespace eng
