/*
 * Carries one HTTP GET or HEAD through a libcurl easy handle, from its settings to its stored
 * answer or error. Send makes the handle and passes it to WebClient, whose Poll drives the
 * transfer while WriteBody and OnHeader collect the answer. When a transfer ends, Poll asks
 * TakeRedirect first: it either prepares another exchange on the same handle, fails the request,
 * or leaves the result to Finish. Settings are read at Send, so they must be made before it.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/WebClient.h"
#include "engine/io/WebUrl.h"

namespace eng {

namespace {

std::string g_defaultCaFile;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsRedirectStatus(long code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// The cast to unsigned char matters: tolower is undefined for negative char values, which bytes
// above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// libcurl calls this once for each header line. Any return value other than the full size would
// abort the transfer, so lines that are skipped also report it.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::multimap<std::string, std::string>*>(user);
    std::string line(data, size * count);
    // A new status line (after a redirect or a 100 Continue) starts a new set of headers.
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();
        return size * count;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    std::string value = line.substr(colon + 1);
    auto first = value.find_first_not_of(" \t");
    auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    // "Content-Type: text/html" is stored as "content-type" with the value "text/html". Lower-case
    // keys let GetResponseHeader ignore case, and the multimap keeps repeated headers.
    headers->emplace(Lower(line.substr(0, colon)), value);
    return size * count;
}

}  // namespace

WebRequest::WebRequest(Method method, std::string url)
    : _method(method), _url(std::move(url)), _effectiveUrl(_url) {}

std::size_t WebRequest::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<WebRequest*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 100 and 90 bytes held, 10 more still fit but 11 abort. A limit of 0 means
    // none. This counts the bytes that really arrive, so it also covers answers without a declared
    // length.
    if (self->_maxBytes != 0 && self->_body.size() + bytes > self->_maxBytes) {
        // Returning less than was given makes libcurl abort the transfer at once.
        self->_tooLarge = true;
        return 0;
    }
    self->_body.append(data, bytes);
    return bytes;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Head, std::move(url)));
}

WebRequest::~WebRequest() {
    // The order matters: the handle leaves the client before it is freed, and the header list goes
    // last because libcurl uses it without copying it.
    if (_client) _client->Remove(*this);
    if (_easy) curl_easy_cleanup(static_cast<CURL*>(_easy));
    if (_headerList) curl_slist_free_all(static_cast<curl_slist*>(_headerList));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (_sent) throw std::logic_error("WebRequest: headers must be set before Send");
    // A line break would let a value add header lines of its own, and a colon in the name would
    // move the split between name and value.
    if (name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("WebRequest: header name or value holds a line break or colon");
    }
    for (auto& header : _headers) {
        // Header names ignore case, so setting "accept" after "Accept" replaces the value and
        // keeps the first spelling instead of sending both.
        if (Lower(header.first) == Lower(name)) {
            header.second = value;
            return;
        }
    }
    _headers.emplace_back(name, value);
}

void WebRequest::SetTimeout(int seconds) {
    _timeoutSeconds = std::max(0, seconds);
}

void WebRequest::SetMaxBytes(std::size_t bytes) {
    _maxBytes = bytes;
}

void WebRequest::SetCaFile(std::string path) {
    _caFile = std::move(path);
}

void WebRequest::SetDefaultCaFile(std::string path) {
    g_defaultCaFile = std::move(path);
}

const std::string& WebRequest::DefaultCaFile() {
    return g_defaultCaFile;
}

void WebRequest::Send() {
    if (_sent) throw std::logic_error("WebRequest: sent twice");
    // Set before anything can fail, so a request that could not start cannot be sent again either.
    _sent = true;
    WebClient& client = WebClient::Instance();  // initialises libcurl before the first handle
    CURL* easy = curl_easy_init();
    if (!easy) {
        FailToStart("libcurl could not make a request");
        return;
    }
    _easy = easy;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one by one, so each target can be checked first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The request's own file wins over the shared default, even when it is set to an empty path.
    // With an empty result libcurl keeps its built-in certificate store.
    const std::string& caFile = _caFile ? *_caFile : g_defaultCaFile;
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // From here the handle holds pointers into this object, so the object must stay at its address
    // until the handle is removed from the client.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_responseHeaders);
    // A declared length past the limit is refused before any of the body comes.
    if (_maxBytes != 0) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBytes));
    }
    if (_method == Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // A headless run simulates its frames as fast as it can: a wall-clock limit there would not
    // match the time the game sees.
    _gameClock = Application::Exists() && Application::IsHeadless();
    if (_timeoutSeconds > 0) {
        if (_gameClock) _deadline = Time::UnscaledTime() + _timeoutSeconds;
        _wallStarted = WallSeconds();
    }
    // Must come before Start, since it sets the URL, the time limit and the headers.
    PrepareExchange();
    if (!client.Start(*this)) FailToStart("libcurl could not start the request");
}

// Sets what differs between one exchange and the next; the other options set by Send stay on the
// handle. It runs for the first exchange and again after each accepted redirect, always while the
// handle is outside the client.
void WebRequest::PrepareExchange() {
    auto* easy = static_cast<CURL*>(_easy);
    curl_easy_setopt(easy, CURLOPT_URL, _effectiveUrl.c_str());
    long timeoutMs = 0;
    if (_timeoutSeconds > 0 && !_gameClock) {
        // The limit covers the whole chain: with 10 seconds allowed and 4 spent before a redirect,
        // the next exchange gets 6000 ms.
        double left = _timeoutSeconds - (WallSeconds() - _wallStarted);
        // At least 1, because libcurl takes 0 as no limit, and a budget already used up would
        // otherwise become 0 or negative.
        timeoutMs = std::max(1L, static_cast<long>(left * 1000.0));
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // The bearer token (or any credential) stays with the origin it was meant for.
    const bool sameOrigin = _redirects == 0 || WebUrl::Origin(_effectiveUrl) == WebUrl::Origin(_url);
    if (_headerList) curl_slist_free_all(static_cast<curl_slist*>(_headerList));
    curl_slist* list = nullptr;
    for (const auto& [name, value] : _headers) {
        if (!sameOrigin && (Lower(name) == "authorization" || Lower(name) == "cookie")) continue;
        std::string line = name + ": " + value;
        // Appending may return a new head, so the result has to be kept.
        list = curl_slist_append(list, line.c_str());
    }
    _headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
}

bool WebRequest::PastDeadline() const {
    // True only for requests timed by the game clock; the others are stopped by libcurl's own
    // limit.
    return _gameClock && _deadline > 0 && !IsDone() && Time::UnscaledTime() >= _deadline;
}

// Returns true when the redirect was dealt with, either prepared for another exchange or failed;
// the client tells them apart with IsDone and starts the first kind again. False means this was
// the final answer, or a transfer error, and Finish takes over.
bool WebRequest::TakeRedirect(int curlCode) {
    if (static_cast<CURLcode>(curlCode) != CURLE_OK) return false;
    auto* easy = static_cast<CURL*>(_easy);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    char* location = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    // A redirect status without a target is treated as the final answer.
    if (!IsRedirectStatus(code) || !location || !*location) return false;
    // Copied because the pointer belongs to the handle, which is about to be reused.
    std::string target = location;
    // Checked before counting, so exactly MAX_REDIRECTS hops are followed and the next one fails.
    if (_redirects >= MAX_REDIRECTS) {
        Fail("Too many redirects (more than " + std::to_string(MAX_REDIRECTS) + ")");
        return true;
    }
    if (!WebUrl::IsSecureOrLoopback(target)) {
        // The query is left out of the message, as it may carry private values.
        Fail("Redirect refused: " + WebUrl::WithoutQuery(target) + " is not HTTPS");
        return true;
    }
    ++_redirects;
    _effectiveUrl = target;
    // The redirect's own body and headers must not mix with those of the next answer, and its body
    // must not count towards the size limit.
    _body.clear();
    _responseHeaders.clear();
    _errorBuffer[0] = '\0';
    PrepareExchange();
    return true;
}

void WebRequest::Abort() {
    // Does nothing before Send or once the request has finished, so an existing result is kept.
    if (IsDone() || !_easy) return;
    // Removed first, so Poll cannot later finish a request that already has its result.
    if (_client) _client->Remove(*this);
    _result = WebRequestResult::ConnectionError;
    _error = "Request aborted";
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    auto range = _responseHeaders.equal_range(Lower(name));
    if (range.first == range.second) return std::nullopt;
    // When a header came several times this gives the last one received, because equal keys keep
    // their insertion order.
    return std::prev(range.second)->second;
}

void WebRequest::FailToStart(const std::string& error) {
    _result = WebRequestResult::ConnectionError;
    _error = error;
}

void WebRequest::Fail(const std::string& error) {
    _result = WebRequestResult::ConnectionError;
    _error = error;
    // Clears the status so that a failed request does not look as if a server had answered it.
    _responseCode = 0;
}

void WebRequest::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // Tested before the general error, because stopping in WriteBody reaches here as a plain write
    // error. The part of the body already received is dropped.
    if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        _body.clear();
        Fail("Answer larger than " + std::to_string(_maxBytes) + " bytes");
        return;
    }
    if (code != CURLE_OK) {
        _result = WebRequestResult::ConnectionError;
        _error = curl_easy_strerror(code);
        // The buffer often holds more detail than the general text, and is empty when libcurl had
        // nothing to add.
        if (_errorBuffer[0] != '\0') _error += std::string(" (") + _errorBuffer + ")";
        _responseCode = 0;
        return;
    }
    curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_RESPONSE_CODE, &_responseCode);
    // A status of 400 or more is an error, but the body and headers stay readable. Lower codes
    // count as success, including a 304.
    if (_responseCode >= 400) {
        _result = WebRequestResult::ProtocolError;
        _error = "HTTP/1.1 " + std::to_string(_responseCode);
    } else {
        _result = WebRequestResult::Success;
    }
}

}  // namespace eng
