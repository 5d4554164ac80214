#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gulpo::test {

/// A real HTTP server on 127.0.0.1 that gives every request the same reply.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body{};
        std::string headers{}; // each line ends with "\r\n"
        bool withheld = false; // takes the request and then says nothing
    };

    /// An address where nobody listens.
    static std::string DeadUrl();

    explicit LoopbackServer(Reply reply);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    const std::string& url() const { return _url; }

    /// Like "GET /isgdpr", in the order they came.
    std::vector<std::string> requests() const;

private:
    void Serve();
    void Answer(int connection);

    Reply _reply;
    int _listener = -1;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace gulpo::test
