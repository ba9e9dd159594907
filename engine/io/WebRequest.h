#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class WebClient;

/// Outcome of a web request.
enum class WebRequestResult {
    InProgress,       ///< not sent yet, or still running
    Success,          ///< the exchange completed with a status below 400
    ConnectionError,  ///< no exchange: refused, unresolved, timed out, TLS failure, aborted
    ProtocolError,    ///< the exchange completed with a status of 400 or more
};

/// One HTTP(S) request on libcurl, run without blocking: `Send` hands it to the WebClient, whose
/// once-a-frame poll moves it on; read the result once `IsDone()` is true. TLS certificates and
/// host names are always verified; only http and https are spoken. Redirects are followed at most
/// MAX_REDIRECTS times and only to an https address or an http one on loopback; the Authorization
/// header goes only to the address's own origin. In a headless application the time-out runs on
/// the game's unscaled clock, as everything else there does. Dropping the last reference to a
/// running request aborts it. Main thread only.
class WebRequest {
public:
    enum class Method { Get, Head };

    /// Redirects followed before the request fails.
    static constexpr int MAX_REDIRECTS = 3;

    /// A GET request for `url` (not sent yet).
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A HEAD request for `url` (not sent yet).
    static std::shared_ptr<WebRequest> Head(std::string url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Adds a request header (replacing one of the same name); only before `Send`.
    void SetRequestHeader(const std::string& name, const std::string& value);
    /// Whole seconds the exchange may take, connection included; 0 (the default) sets no limit.
    void SetTimeout(int seconds);
    /// Largest answer body accepted, in bytes (0, the default, sets no limit); a longer answer is
    /// cut off as soon as it passes the limit and the request fails as a ConnectionError.
    void SetMaxBytes(std::size_t bytes);
    /// A file of trusted CA certificates in place of the system's (and of the default below).
    void SetCaFile(std::string path);
    /// Starts the request; throws std::logic_error when it was sent before.
    void Send();
    /// Stops a running request: it ends at once as a ConnectionError "Request aborted".
    void Abort();

    /// True once the request has ended, whatever its result.
    bool IsDone() const { return _result != WebRequestResult::InProgress; }
    /// The outcome (InProgress until done).
    WebRequestResult Result() const { return _result; }
    /// The HTTP status of the answer (0 when there was none).
    long ResponseCode() const { return _responseCode; }
    /// The body of the answer as received.
    const std::string& Text() const { return _body; }
    /// Why the request failed ("" on success).
    const std::string& Error() const { return _error; }
    /// A header of the answer by case-insensitive name (the last one when repeated).
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    /// The address the request was made for.
    const std::string& Url() const { return _url; }
    /// The address of the last exchange (after redirects).
    const std::string& EffectiveUrl() const { return _effectiveUrl; }
    /// GET or HEAD.
    Method GetMethod() const { return _method; }

    /// CA file used by requests that set none of their own ("" = the system's store); for tests.
    static void SetDefaultCaFile(std::string path);
    /// The CA file set by SetDefaultCaFile.
    static const std::string& DefaultCaFile();

private:
    friend class WebClient;
    WebRequest(Method method, std::string url);
    void Finish(int curlCode);
    void FailToStart(const std::string& error);
    void Fail(const std::string& error);
    // True when the ended exchange was a redirect that this request took over (followed or refused).
    bool TakeRedirect(int curlCode);
    // Applies the time limit that is left and the headers for the current address.
    void PrepareExchange();
    bool PastDeadline() const;
    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user);

    Method _method;
    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeoutSeconds = 0;
    std::size_t _maxBytes = 0;
    bool _tooLarge = false;
    int _redirects = 0;
    std::string _effectiveUrl;
    bool _gameClock = false;  // headless: the deadline is on the game's unscaled clock
    double _deadline = 0;     // game-clock deadline (0 = none)
    double _wallStarted = 0;  // wall-clock start, for the time that is left after a redirect
    std::optional<std::string> _caFile;
    bool _sent = false;
    void* _easy = nullptr;
    WebClient* _client = nullptr;  // the client running it, while it runs
    void* _headerList = nullptr;
    char _errorBuffer[256] = {};
    WebRequestResult _result = WebRequestResult::InProgress;
    long _responseCode = 0;
    std::string _body;
    std::string _error;
    std::multimap<std::string, std::string> _responseHeaders;
};

}  // namespace eng
