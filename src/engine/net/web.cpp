/*
 * Runs web requests through one libcurl multi handle, and file reads through the same queue, so
 * that both answer alike. `Get` and `GetFile` add a `Transfer` to the run's `Client`; `Poll`
 * drives curl, which fills the response through `Receive`, and `Finish` settles the error and
 * drops the easy handle. A null easy handle thus marks a complete answer, which `Poll` hands over
 * in a later frame than the request's. Cancelled requests leave the map at once, and those whose
 * owner has gone are dropped by `Poll` without a callback.
 */
#include "engine/net/web.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/time/clock.h"

namespace Web {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

std::string TooLarge(std::size_t maxBytes) {
    return fmt::format("The answer is larger than {} bytes", maxBytes);
}

// One request from its start to its callback. Curl keeps raw pointers to it while `easy` is set,
// so it must not move in that time.
struct Transfer {
    TrackingId owner;
    Callback onDone;
    std::size_t maxBytes = 0;
    std::int64_t startFrame = 0;
    Response response;
    /// Null once the response is complete.
    CURL* easy = nullptr;
};

class Client {
public:
    ~Client() {
        // Easy handles have to leave the multi handle before that is cleaned up.
        for (auto& [id, transfer] : transfers) Detach(transfer);
        if (_multi) curl_multi_cleanup(_multi);
    }

    // Map nodes keep their address, so the returned reference stays good for curl while other
    // requests come and go. Ids start at 1, which leaves `RequestId::None` unused.
    std::pair<const RequestId, Transfer>& Add(const Tracked& owner, Callback onDone, std::size_t maxBytes) {
        Transfer transfer{owner.Id(), std::move(onDone), maxBytes, Clock::FrameCount()};
        return *transfers.emplace(RequestId{++_lastId}, std::move(transfer)).first;
    }

    void Attach(Transfer& transfer) {
        if (!_multi) _multi = curl_multi_init();
        curl_multi_add_handle(_multi, transfer.easy);
    }

    void Detach(Transfer& transfer) {
        if (!transfer.easy) return;
        curl_multi_remove_handle(_multi, transfer.easy);
        curl_easy_cleanup(std::exchange(transfer.easy, nullptr));
    }

    void Pump() {
        if (!_multi) return;
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            char* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // `Finish` removes the easy handle, which invalidates the message, so the result is
            // passed by value beforehand.
            Finish(*reinterpret_cast<Transfer*>(transfer), message->data.result);
        }
    }

    std::map<RequestId, Transfer> transfers;
    std::optional<bool> reachable;

private:
    void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string& error = transfer.response.error;
        // The first cause wins: the size message from `Receive` stays in place of the vaguer write
        // error that curl reports for the same abort.
        if (error.empty() && result != CURLE_OK) error = curl_easy_strerror(result);
        if (error.empty() && status >= kFirstErrorStatus) error = fmt::format("HTTP status {}", status);
        Detach(transfer);
    }

    CURLM* _multi = nullptr;
    std::uint64_t _lastId = 0;
};

std::size_t Receive(char* data, std::size_t, std::size_t size, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    // A body of exactly `maxBytes` passes. Returning the error value makes curl abort, so an
    // oversized body is never held whole.
    if (transfer.response.body.size() + size > transfer.maxBytes) {
        transfer.response.error = TooLarge(transfer.maxBytes);
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.response.body.append(data, size);
    return size;
}

void Configure(Transfer& transfer, const Request& request) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect must not lead away from a checked connection.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string& pem = request.trustedCertificates; !pem.empty()) {
        // Copied by curl, because the request may be gone before the transfer connects.
        curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request would block the frame until its name look-up returns.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
}

Response ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {fmt::format("Cannot read {}: {}", file.string(), error.message())};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) return {TooLarge(maxBytes)};
    std::string body(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(body.data(), std::ssize(body))) {
        return {fmt::format("Cannot read {}", file.string())};
    }
    return {.body = std::move(body)};
}

}  // namespace

RequestId Get(const Tracked& owner, const Request& request, Callback onDone) {
    Client& client = PerRun<Client>();
    auto& [id, transfer] = client.Add(owner, std::move(onDone), request.maxBytes);
    transfer.easy = curl_easy_init();
    if (!transfer.easy) {
        // Left without an easy handle, the failure counts as complete and reaches the callback
        // through `Poll` like any other answer.
        transfer.response.error = "Cannot start a web request";
        return id;
    }
    Configure(transfer, request);
    client.Attach(transfer);
    return id;
}

RequestId GetFile(const Tracked& owner, const std::filesystem::path& file, Callback onDone, std::size_t maxBytes) {
    auto& [id, transfer] = PerRun<Client>().Add(owner, std::move(onDone), maxBytes);
    transfer.response = ReadFile(file, maxBytes);
    return id;
}

void Cancel(RequestId id) {
    Client& client = PerRun<Client>();
    // An unknown or already answered id finds no node, and nothing happens.
    if (auto node = client.transfers.extract(id)) client.Detach(node.mapped());
}

bool IsRequestInFlight() {
    // File reads and finished transfers have no easy handle and do not count.
    return std::ranges::any_of(PerRun<Client>().transfers, [](const auto& entry) { return entry.second.easy; });
}

bool IsReachable() {
    if (const std::optional<bool> reachable = PerRun<Client>().reachable) return *reachable;
    ifaddrs* all = nullptr;
    // When the interfaces cannot be listed, assume a connection and let the request itself find
    // out.
    if (getifaddrs(&all) != 0) return true;
    bool found = false;
    for (const ifaddrs* one = all; one; one = one->ifa_next) {
        found = found || ((one->ifa_flags & IFF_RUNNING) && !(one->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(all);
    return found;
}

void OverrideReachability(std::optional<bool> reachable) {
    PerRun<Client>().reachable = reachable;
}

bool IsWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

void Poll() {
    Client& client = PerRun<Client>();
    if (client.transfers.empty()) return;
    client.Pump();
    // Gathered first, since callbacks may start or cancel requests and so change the map during
    // the loop.
    std::vector<RequestId> due;
    for (const auto& [id, transfer] : client.transfers) {
        const bool answered = !transfer.easy && transfer.startFrame < Clock::FrameCount();
        if (answered || !transfer.owner.IsAlive()) due.push_back(id);
    }
    for (const RequestId id : due) {
        // An earlier callback may have cancelled it.
        auto node = client.transfers.extract(id);
        if (!node) continue;
        Transfer& transfer = node.mapped();
        client.Detach(transfer);
        // Tested again because an earlier callback in this loop may have ended the owner.
        if (transfer.owner.IsAlive()) Guarded([&] { transfer.onDone(transfer.response); });
    }
}

}  // namespace Web
