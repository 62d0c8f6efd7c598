#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A real HTTP server on a free loopback port. A path with no answer gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
    };

    enum class Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string url) { Answer(path, std::move(url), kFound); }
    /// What an HTTPS server shows, in PEM form. It is made afresh and signed by itself.
    const std::string& Certificate() const { return _certificate; }
    /// While held, requests arrive but get no answer.
    void Hold(bool held);
    std::vector<Request> Requests() const;

private:
    static constexpr int kFound = 302;

    std::string _certificate;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _held = false;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<Request> _requests;
};
