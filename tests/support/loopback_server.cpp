/*
 * Serves prepared answers on the loopback address from a thread of its own and records each
 * request that arrives. The handler and the test's calls share the answers, the requests and the
 * held flag under one mutex. For HTTPS it first makes a key and a certificate signed with that
 * key.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

namespace {

std::unique_ptr<httplib::Server> MakeSecureServer(std::string& certificatePem) {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate its own root.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO and has to be copied before that is freed.
    certificatePem.assign(text, length);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// `_certificate` is declared before `_server`, so it already exists when `MakeSecureServer` fills
// it.
LoopbackServer::LoopbackServer(Scheme scheme)
    : _server(scheme == Scheme::Https ? MakeSecureServer(_certificate) : std::make_unique<httplib::Server>()) {
    _server->set_keep_alive_max_count(1);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        _requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        // The request is recorded before the wait, and waiting gives up the mutex, so a test can
        // see a held request and still set its answer.
        _released.wait(lock, [this] { return !_held; });
        const auto found = _answers.find(request.path);
        response.status = found == _answers.end() ? 404 : found->second.first;
        if (found != _answers.end()) response.set_content(found->second.second, "text/plain");
        if (response.status == kFound) response.set_header("Location", response.body);
    });
    // Binding before the thread starts means the port is known by the time `Url` can be called.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still held would never finish, and the join would wait for it.
    Hold(false);
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return (_certificate.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(_port) + path;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(_mutex);
    _answers[path] = {status, std::move(body)};
}

void LoopbackServer::Hold(bool held) {
    const std::lock_guard lock(_mutex);
    _held = held;
    _released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}
