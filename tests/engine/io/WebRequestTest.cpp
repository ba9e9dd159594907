/*
 * Runs web requests against small HTTP and HTTPS servers on the local machine, then checks the URL
 * helpers on plain strings. A typical test adds its routes, starts the server, sends a request and
 * polls the shared client until the request is done, and only then reads the result. The servers
 * record what reaches them, so a test can also check which headers were sent or that no request
 * arrived. One test lets the frames of an Application move the request along instead of polling by
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/WebClient.h"
#include "engine/io/WebRequest.h"
#include "engine/io/WebUrl.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

using eng::WebRequest;
using eng::WebRequestResult;

namespace {

// Polls as a frame loop would (one poll per "frame") until the request ends or time runs out.
int RunUntilDone(WebRequest& request, double maxSeconds = 15) {
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    // The time limit keeps a stuck request from hanging the test run. Running out of time is not
    // reported here: the caller notices it because the result it checks next is not the expected
    // one.
    while (!request.IsDone() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < maxSeconds) {
        // The client is shared, so this also moves along other requests that were sent and are
        // still running.
        eng::WebClient::Instance().Poll();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

class WebRequestTest : public ::testing::Test {
protected:
    // The certificates are made once for the whole suite. The tests use them through files in this
    // folder, so it has to last until the suite's teardown.
    static void SetUpTestSuite() {
        certificates = std::make_unique<TempFolder>();
        trusted = testsupport::TestCertificate::Make(certificates->Path(), "trusted");
        untrusted = testsupport::TestCertificate::Make(certificates->Path(), "untrusted");
    }
    static void TearDownTestSuite() { certificates.reset(); }
    // The CA file is a static setting that applies to requests made later, not to one request, so
    // it is set before each test and reset after it.
    void SetUp() override { WebRequest::SetDefaultCaFile(trusted.CertFile); }
    void TearDown() override { WebRequest::SetDefaultCaFile(""); }

    // Call it before Start, as the tests do, so that no request can arrive ahead of its handler.
    static void Routes(testsupport::TestHttpServer& server) {
        server.Server().Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            // Sending the token back under another name lets one exchange check both directions:
            // that the request header went out and that a response header can be read.
            res.set_header("X-Echo", req.get_header_value("X-Token"));
            res.set_content("hello body", "text/plain");
        });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.Server().Get(
            "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    }

    static inline std::unique_ptr<TempFolder> certificates;
    static inline testsupport::TestCertificate trusted;
    static inline testsupport::TestCertificate untrusted;
};

}  // namespace

TEST_F(WebRequestTest, GetOverHttpsReturnsBodyStatusAndHeaders) {
    testsupport::TestHttpServer server(trusted);
    Routes(server);
    server.Start();
    auto request = WebRequest::Get(server.BaseUrl() + "/hello");
    request->SetRequestHeader("X-Token", "abc");
    request->Send();
    EXPECT_FALSE(request->IsDone());  // Send never waits for the exchange
    int frames = RunUntilDone(*request);
    EXPECT_GT(frames, 0);
    ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "hello body");
    // The server sends "X-Echo"; asking in lower case checks that header names are matched without
    // regard to case.
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "abc");
    EXPECT_EQ(request->Error(), "");
}

TEST_F(WebRequestTest, HeadAndRedirectAndErrorStatus) {
    testsupport::TestHttpServer server;
    Routes(server);
    server.Start();
    auto head = WebRequest::Head(server.BaseUrl() + "/hello");
    auto moved = WebRequest::Get(server.BaseUrl() + "/moved");
    auto missing = WebRequest::Get(server.BaseUrl() + "/missing");
    // All three are sent before the first poll, so they are under way together. Waiting for the
    // first also advances the other two, and the later waits may find their request already done.
    for (auto* r : {head.get(), moved.get(), missing.get()}) r->Send();
    for (auto* r : {head.get(), moved.get(), missing.get()}) RunUntilDone(*r);
    EXPECT_EQ(head->Result(), WebRequestResult::Success);
    EXPECT_EQ(head->Text(), "");
    EXPECT_EQ(moved->Text(), "hello body");
    EXPECT_EQ(missing->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);
    // An error status is still a complete answer, so its code and body stay readable. A connection
    // error, in the tests below, leaves the body empty.
    EXPECT_EQ(missing->Text(), "nope");
    // The three ran side by side, so they may arrive in any order.
    auto requests = server.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.Method == "HEAD" && r.Path == "/hello"; }),
              1);
}

TEST_F(WebRequestTest, UntrustedCertificateIsAConnectionError) {
    testsupport::TestHttpServer server(untrusted);
    Routes(server);
    server.Start();
    auto request = WebRequest::Get(server.BaseUrl() + "/hello");
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_NE(request->Error(), "");
    // The TLS handshake fails before any HTTP is sent. That is why the server has recorded no
    // request and the response code above is still 0.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, HostNameIsVerified) {
    // The certificate names 127.0.0.1 and localhost; reached by another loopback address it fails.
    testsupport::TestHttpServer server(trusted);
    // The server uses the certificate that the CA file accepts, so the signer cannot be the reason
    // for the failure.
    Routes(server);
    server.Start();
    auto request = WebRequest::Get("https://127.0.0.2:" + std::to_string(server.Port()) + "/hello");
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, ClosedPortAndTimeoutAndAbort) {
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/x");
    refused->Send();
    RunUntilDone(*refused);
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);

    testsupport::SilentServer silent;
    auto hung = WebRequest::Get(silent.BaseUrl() + "/x");
    // The silent server gives no answer, so only the time-out of one second can end this request.
    hung->SetTimeout(1);
    auto start = std::chrono::steady_clock::now();
    hung->Send();
    RunUntilDone(*hung);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(hung->Result(), WebRequestResult::ConnectionError);
    EXPECT_GT(took, 0.9);
    // Well below the 15 seconds after which RunUntilDone gives up, so passing shows that the
    // request ended by its own time-out. The lower bound leaves a tenth of a second for timer
    // rounding.
    EXPECT_LT(took, 3.0);

    auto aborted = WebRequest::Get(silent.BaseUrl() + "/y");
    aborted->Send();
    // One poll gets the transfer going, so that Abort has something to stop. No poll follows it:
    // the request must be done as soon as Abort returns.
    eng::WebClient::Instance().Poll();
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");
    // Counts the whole client, so it also shows that the refused and the timed-out request were
    // removed from it.
    EXPECT_EQ(eng::WebClient::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpoken) {
    auto request = WebRequest::Get("file:///etc/hostname");
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, RedirectsAreFollowedAFewTimesAndOnlyToSecureOrLoopbackAddresses) {
    testsupport::TestHttpServer server;
    testsupport::TestHttpServer other;  // another origin on loopback
    Routes(server);
    // Each step redirects to the next lower number and 0 answers with the text. /chain/3 therefore
    // takes three redirects (to 2, 1 and 0), while /chain/4 would need a fourth.
    server.Server().Get(R"(/chain/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        int left = std::stoi(req.matches[1]);
        if (left == 0) {
            res.set_content("end of chain", "text/plain");
        } else {
            res.set_redirect("/chain/" + std::to_string(left - 1));
        }
    });
    server.Server().Get("/to-plain-http", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://backend.example.org/config?device_id=1");
    });
    server.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    other.Server().Get("/landing", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("other origin", "text/plain");
    });
    other.Start();
    server.Server().Get("/to-other", [&other](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(other.BaseUrl() + "/landing");
    });
    server.Start();
    struct Case {
        std::string path;
        bool ok;
        // For a case that succeeds this is the whole body, otherwise a part of the error message.
        std::string textOrError;
    };
    // Three redirects are allowed and a fourth fails. The refused plain HTTP address is expected
    // without its query, so the device_id value stays out of that part of the message.
    const std::vector<Case> cases{
        {"/chain/3", true, "end of chain"},
        {"/chain/4", false, "Too many redirects"},
        {"/to-plain-http", false, "Redirect refused: http://backend.example.org/config is not HTTPS"},
        {"/to-file", false, "Redirect refused"},
        {"/to-other", true, "other origin"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(server.BaseUrl() + c.path);
        // Sent in every case, so that the checks after the loop can tell which server received it.
        request->SetRequestHeader("Authorization", "Bearer secret");
        request->Send();
        RunUntilDone(*request);
        if (c.ok) {
            ASSERT_EQ(request->Result(), WebRequestResult::Success) << c.path << ": " << request->Error();
            EXPECT_EQ(request->Text(), c.textOrError) << c.path;
        } else {
            EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.path;
            EXPECT_NE(request->Error().find(c.textOrError), std::string::npos)
                << c.path << ": " << request->Error();
            EXPECT_EQ(request->Text(), "") << c.path;
        }
    }
    // The token went along the same-origin chain but not to the other origin.
    for (const auto& r : server.Requests()) EXPECT_EQ(r.Header("Authorization"), "Bearer secret") << r.Path;
    auto landed = other.Requests();
    // Only the /to-other case leads to this server. The check has to be an ASSERT because the next
    // line reads the first element.
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_FALSE(landed[0].HasHeader("Authorization"));
}

TEST_F(WebRequestTest, AnswersPastTheSizeLimitAreCutOffAndFail) {
    testsupport::TestHttpServer server;
    server.Server().Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    // No length declared: the limit has to hold while the body streams in.
    server.Server().Get(R"(/streamed/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::size_t total = std::stoul(req.matches[1]);
        // httplib calls this again and again, with offset as the count of bytes already sent,
        // until done is called. The total is captured by value because the provider runs after the
        // handler has returned. For 65537 bytes it writes sixteen chunks of 4096 and then a single
        // byte.
        res.set_chunked_content_provider("text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
                sink.done();
                return true;
            }
            std::string chunk(std::min<std::size_t>(4096, total - offset), 'y');
            // The result of the write is passed on, so the stream ends early once the client has
            // dropped the connection.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Start();
    struct Case {
        std::string path;
        std::size_t limit;
        bool ok;
    };
    // The limit itself is still allowed: 1000 bytes pass with a limit of 1000 and 1001 fail. A
    // limit of 0 means none, so 200000 bytes pass.
    for (const auto& c : {Case{"/sized/1000", 1000, true}, Case{"/sized/1001", 1000, false},
                          Case{"/streamed/65536", 65536, true}, Case{"/streamed/65537", 65536, false},
                          Case{"/streamed/4000000", 65536, false}, Case{"/sized/200000", 0, true}}) {
        auto request = WebRequest::Get(server.BaseUrl() + c.path);
        request->SetMaxBytes(c.limit);
        request->Send();
        RunUntilDone(*request);
        if (c.ok) {
            EXPECT_EQ(request->Result(), WebRequestResult::Success) << c.path << ": " << request->Error();
        } else {
            EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.path;
            EXPECT_EQ(request->Error(), "Answer larger than " + std::to_string(c.limit) + " bytes") << c.path;
            // The part that came in before the cut is not handed out.
            EXPECT_EQ(request->Text(), "") << c.path;
        }
    }
}

TEST_F(WebRequestTest, HeadlessTimeOutsRunOnTheGameClock) {
    // Simulated frames race ahead of the wall clock; the time-out must follow the frames.
    eng::Application app;
    testsupport::SilentServer silent;
    auto hung = WebRequest::Get(silent.BaseUrl() + "/x");
    hung->SetTimeout(2);
    hung->Send();
    // Read from the game clock, not the wall clock. The two loops below stop just before and just
    // after two game seconds, which brackets the time-out without relying on the exact frame.
    const double sent = eng::Time::UnscaledTime();
    while (eng::Time::UnscaledTime() - sent < 1.9) app.RunFrame();
    EXPECT_FALSE(hung->IsDone());
    while (eng::Time::UnscaledTime() - sent < 2.1) app.RunFrame();
    ASSERT_TRUE(hung->IsDone());
    EXPECT_EQ(hung->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(hung->Error().find("Timeout"), std::string::npos) << hung->Error();
    EXPECT_EQ(eng::WebClient::Instance().ActiveCount(), 0u);
}

TEST(WebUrl, EscapeWithoutQueryAndSecureOrLoopback) {
    EXPECT_EQ(eng::WebUrl::Escape("00000000-0000-aB~_."), "00000000-0000-aB~_.");
    // Slash, question mark and ampersand are escaped too, so the function suits a single query
    // value and not a whole URL. A space becomes %20, not a plus sign.
    EXPECT_EQ(eng::WebUrl::Escape("a b&c=d/e?"), "a%20b%26c%3Dd%2Fe%3F");
    EXPECT_EQ(eng::WebUrl::WithoutQuery("https://h/p/q?device_id=1&x=2"), "https://h/p/q");
    EXPECT_EQ(eng::WebUrl::WithoutQuery("https://h/p#frag"), "https://h/p");
    struct Case {
        const char* url;
        bool ok;
    };
    // The host has to be parsed, not compared by its beginning: one case is a foreign name that
    // merely starts with a loopback address. The whole 127 block counts as loopback, and a
    // loopback host does not help a scheme other than HTTP or HTTPS.
    for (auto [url, ok] :
         {Case{"https://cdn.example.org/c.json", true}, Case{"HTTPS://x.org/", true},
          Case{"http://cdn.example.org/c.json", false}, Case{"http://127.0.0.1:8080/c", true},
          Case{"http://127.1.2.3/c", true}, Case{"http://localhost/c", true}, Case{"http://[::1]:9/c", true},
          Case{"http://127.0.0.1.evil.org/c", false}, Case{"http://128.0.0.1/c", false},
          Case{"file:///etc/passwd", false}, Case{"ftp://127.0.0.1/c", false}, Case{"", false},
          Case{"not a url", false}}) {
        EXPECT_EQ(eng::WebUrl::IsSecureOrLoopback(url), ok) << url;
    }
    // Scheme and host are put in lower case and the default port is filled in, so two spellings of
    // one origin compare equal as strings.
    EXPECT_EQ(eng::WebUrl::Origin("HTTPS://Api.Example.org/a?b"), "https://api.example.org:443");
    EXPECT_EQ(eng::WebUrl::Origin("http://127.0.0.1:8080/a"), "http://127.0.0.1:8080");
    EXPECT_EQ(eng::WebUrl::Origin("/relative/info"), "");
}
