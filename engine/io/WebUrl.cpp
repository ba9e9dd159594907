/*
 * Percent-encodes text and takes web addresses apart with libcurl, keeping no state between calls
 * and contacting no host. The two checks that need the parts of an address load it into a URL
 * handle and read the parts back in lower case, so comparisons ignore case. An address that
 * libcurl can't parse gives false or an empty string.
 */
#include "engine/io/WebUrl.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace eng {

std::string WebUrl::Escape(std::string_view text) {
    // libcurl allocates the escaped text, so it has to be released with curl_free; a failed escape
    // gives an empty string.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string WebUrl::WithoutQuery(std::string_view url) {
    // With neither mark present the cut is npos, and substr keeps the whole address.
    auto cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

bool WebUrl::IsSecureOrLoopback(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle) return false;
    std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    auto part = [&](CURLUPart which) {
        char* value = nullptr;
        std::string result;
        if (curl_url_get(handle.get(), which, &value, 0) == CURLUE_OK && value) result = value;
        curl_free(value);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    std::string scheme = part(CURLUPART_SCHEME);
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    std::string host = part(CURLUPART_HOST);
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        auto end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        std::string piece = host.substr(start, end - start);
        if (piece.empty() || piece.size() > 3 || !std::all_of(piece.begin(), piece.end(), ::isdigit) ||
            std::stoi(piece) > 255) {
            return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

std::string WebUrl::Origin(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle) return "";
    std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "";
    auto part = [&](CURLUPart which, unsigned int flags) {
        char* value = nullptr;
        std::string result;
        if (curl_url_get(handle.get(), which, &value, flags) == CURLUE_OK && value) result = value;
        curl_free(value);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    std::string scheme = part(CURLUPART_SCHEME, 0);
    std::string host = part(CURLUPART_HOST, 0);
    if (scheme.empty() || host.empty()) return "";
    // Filling in the default port gives an https address without a port the same origin as one
    // with :443.
    return scheme + "://" + host + ":" + part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

}  // namespace eng
