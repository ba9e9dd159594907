#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/io/WebClient.h"

namespace eng {

namespace {

std::string g_defaultCaFile;

// Redirects are followed as far as a browser would, but never off http(s).
constexpr long MAX_REDIRECTS = 32;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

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
    headers->emplace(Lower(line.substr(0, colon)), value);
    return size * count;
}

}  // namespace

WebRequest::WebRequest(Method method, std::string url) : _method(method), _url(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Head, std::move(url)));
}

WebRequest::~WebRequest() {
    if (_client) _client->Remove(*this);
    if (_easy) curl_easy_cleanup(static_cast<CURL*>(_easy));
    if (_headerList) curl_slist_free_all(static_cast<curl_slist*>(_headerList));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (_sent) throw std::logic_error("WebRequest: headers must be set before Send");
    if (name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("WebRequest: header name or value holds a line break or colon");
    }
    for (auto& header : _headers) {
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
    _sent = true;
    WebClient& client = WebClient::Instance();  // initialises libcurl before the first handle
    CURL* easy = curl_easy_init();
    if (!easy) {
        FailToStart("libcurl could not make a request");
        return;
    }
    _easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& caFile = _caFile ? *_caFile : g_defaultCaFile;
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_responseHeaders);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeoutSeconds));
    if (_method == Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_slist* list = nullptr;
    for (const auto& [name, value] : _headers) {
        std::string line = name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    _headerList = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    if (!client.Start(*this)) FailToStart("libcurl could not start the request");
}

void WebRequest::Abort() {
    if (IsDone() || !_easy) return;
    if (_client) _client->Remove(*this);
    _result = WebRequestResult::ConnectionError;
    _error = "Request aborted";
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    auto range = _responseHeaders.equal_range(Lower(name));
    if (range.first == range.second) return std::nullopt;
    return std::prev(range.second)->second;
}

void WebRequest::FailToStart(const std::string& error) {
    _result = WebRequestResult::ConnectionError;
    _error = error;
}

void WebRequest::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    if (code != CURLE_OK) {
        _result = WebRequestResult::ConnectionError;
        _error = curl_easy_strerror(code);
        if (_errorBuffer[0] != '\0') _error += std::string(" (") + _errorBuffer + ")";
        _responseCode = 0;
        return;
    }
    curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_RESPONSE_CODE, &_responseCode);
    if (_responseCode >= 400) {
        _result = WebRequestResult::ProtocolError;
        _error = "HTTP/1.1 " + std::to_string(_responseCode);
    } else {
        _result = WebRequestResult::Success;
    }
}

}  // namespace eng
