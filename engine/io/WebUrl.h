#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Helpers for web addresses (parsing by libcurl's URL API).
class WebUrl {
public:
    /// Percent-encodes every byte but the unreserved ones (letters, digits, '-', '.', '_', '~').
    static std::string Escape(std::string_view text);
    /// The address without its query and fragment, for logs (identifiers often ride in the query).
    static std::string WithoutQuery(std::string_view url);
    /// True for a well-formed https address, or an http address whose host is a loopback address
    /// (127.0.0.0/8, ::1, localhost), which only a local test server can answer.
    static bool IsSecureOrLoopback(std::string_view url);
    /// "scheme://host:port" of an address, lower case, the port filled in ("" when unreadable).
    static std::string Origin(std::string_view url);
};

}  // namespace eng
