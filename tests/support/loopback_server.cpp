#include "support/loopback_server.h"

#include <httplib.h>

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    _server->set_keep_alive_max_count(1);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        _requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        _released.wait(lock, [this] { return !_held; });
        const auto found = _answers.find(request.path);
        response.status = found == _answers.end() ? 404 : found->second.first;
        if (found != _answers.end()) response.set_content(found->second.second, "text/plain");
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Hold(false);
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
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
