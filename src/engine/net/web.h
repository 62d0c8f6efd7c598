#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/handle.h"

/// Asynchronous web requests. Each answers once, on the main thread and in a later frame, unless it was cancelled or
/// its owner has gone. Certificates and host names are checked.
namespace Web {

struct Request {
    /// An http or https address.
    std::string url;
    /// A longer body fails the request.
    std::size_t maxBytes = 1 << 20;
    double timeoutSeconds = 15;
    /// Certificates in PEM form to trust in place of the system's.
    std::string trustedCertificates;
};

struct Response {
    /// Why the request failed; empty on success. A status of 400 or more is a failure.
    std::string error;
    std::string body;

    bool IsOk() const { return error.empty(); }
};

using Callback = std::function<void(const Response&)>;
enum class RequestId : std::uint64_t { None };

RequestId Get(const Tracked& owner, const Request& request, Callback onDone);
/// Reads a local file as if it were fetched: it answers in the next frame.
RequestId GetFile(const Tracked& owner, const std::filesystem::path& file, Callback onDone,
                  std::size_t maxBytes = Request{}.maxBytes);
void Cancel(RequestId id);

/// Whether an answer from the network is awaited. A stepped clock should run in real time meanwhile.
bool IsRequestInFlight();

/// Whether the device has a connection besides its loopback.
bool IsReachable();
/// Makes `IsReachable` answer this for the rest of the run.
void OverrideReachability(std::optional<bool> reachable);

bool IsWebAddress(std::string_view text);
/// Percent-encodes a query value.
std::string Escape(const std::string& text);

/// Moves the transfers on and delivers the answers. For `Engine` only.
void Poll();

}  // namespace Web
