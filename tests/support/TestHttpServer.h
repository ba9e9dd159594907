#pragma once

// A real HTTP(S) server on 127.0.0.1 for tests of the web layer and its callers, on cpp-httplib,
// with throwaway certificates made at test time by OpenSSL.

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// A self-signed certificate for 127.0.0.1 and localhost, written as PEM files into `dir`.
struct TestCertificate {
    std::string CertFile;
    std::string KeyFile;

    static TestCertificate Make(const std::filesystem::path& dir, const std::string& name) {
        std::filesystem::create_directories(dir);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        if (!key) throw std::runtime_error("key generation failed");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::rand() & 0x7fffffff) + 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
        X509_set_pubkey(cert, key);
        X509_NAME* subject = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        X509_set_issuer_name(cert, subject);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());
        TestCertificate out{(dir / (name + ".crt")).string(), (dir / (name + ".key")).string()};
        FILE* f = std::fopen(out.CertFile.c_str(), "wb");
        PEM_write_X509(f, cert);
        std::fclose(f);
        f = std::fopen(out.KeyFile.c_str(), "wb");
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(cert);
        EVP_PKEY_free(key);
        return out;
    }
};

/// One request the server received.
struct ReceivedRequest {
    std::string Method;
    std::string Path;
    std::map<std::string, std::string> Params;
    std::multimap<std::string, std::string, httplib::detail::ci> Headers;
    std::string Target;  // path and query as sent

    bool HasHeader(const std::string& name) const { return Headers.find(name) != Headers.end(); }
    std::string Header(const std::string& name) const {
        auto it = Headers.find(name);
        return it == Headers.end() ? "" : it->second;
    }
};

/// An HTTP server (or HTTPS with `cert`) on 127.0.0.1 at a free port; add routes with Server()
/// before Start(). Every request is recorded before its handler runs.
class TestHttpServer {
public:
    TestHttpServer() : _server(std::make_unique<httplib::Server>()) {}
    explicit TestHttpServer(const TestCertificate& cert)
        : _server(std::make_unique<httplib::SSLServer>(cert.CertFile.c_str(), cert.KeyFile.c_str())),
          _tls(true) {}
    ~TestHttpServer() { Stop(); }

    httplib::Server& Server() { return *_server; }

    void Start() {
        _server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(_mutex);
            ReceivedRequest r{req.method, req.path, {}, {}, req.target};
            for (const auto& [k, v] : req.params) r.Params[k] = v;
            for (const auto& [k, v] : req.headers) r.Headers.emplace(k, v);
            _requests.push_back(std::move(r));
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // One request per connection, so Stop never waits for an idle keep-alive client.
        _server->set_keep_alive_max_count(1);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("test server could not bind");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        for (int i = 0; i < 500 && !_server->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void Stop() {
        if (_thread.joinable()) {
            _server->stop();
            _thread.join();
        }
    }

    int Port() const { return _port; }
    std::string BaseUrl() const {
        return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
    }

    std::vector<ReceivedRequest> Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    bool _tls = false;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<ReceivedRequest> _requests;
};

/// A listening socket that never accepts: connections complete in the kernel's backlog and no
/// answer ever comes, like a server that hangs.
class SilentServer {
public:
    SilentServer() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(_fd, 16);
        socklen_t len = sizeof(addr);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(_fd); }
    int Port() const { return _port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _fd = -1;
    int _port = 0;
};

/// A port on 127.0.0.1 that nothing listens on (bound once to find it, then released).
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace testsupport
