/*
 * Answers HTTP requests on the loopback address from a thread of its own, one connection after the
 * other. The socket listens before the thread starts, so a client may connect as soon as the
 * constructor returns. The list of requests is shared between the threads and guarded by a mutex.
 * Destruction shuts the listener down, which ends the accepting loop, and then joins the thread.
 */
#include "support/loopback_server.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gulpo::test {
namespace {

std::string ReadRequestHead(int connection) {
    std::string head;
    std::array<char, 1024> chunk{};
    // Searches the whole head each time, as the blank line may be split between two chunks. A
    // closed connection, an error or a time-out returns what has come so far.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, chunk.data(), chunk.size(), 0);
        if (count <= 0) {
            break;
        }
        head.append(chunk.data(), count);
    }
    return head;
}

} // namespace

std::string LoopbackServer::DeadUrl() {
    // The URL is copied before the temporary server is destroyed, which closes its port again.
    return LoopbackServer({}).url();
}

LoopbackServer::LoopbackServer(Reply reply) : _reply(std::move(reply)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1); // or a proxy in the environment would take the requests

    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and `getsockname` writes it into
    // `address` for the URL.
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
    }
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of `accept`. The descriptor is closed only after the join, since its
    // number could be given to something else while the thread still used it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve() {
    std::vector<int> connections;
    for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        // Kept open until the server ends: closing a connection whose reply is withheld would tell
        // the client that nothing more is coming.
        connections.push_back(connection);
        Answer(connection);
    }
    for (const int connection : connections) {
        close(connection);
    }
}

void LoopbackServer::Answer(int connection) {
    // So that a client which is no longer polled cannot keep the server from ending.
    const timeval patience{.tv_sec = 2, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    const std::string head = ReadRequestHead(connection);
    {
        const std::scoped_lock lock(_mutex);
        // "GET /isgdpr HTTP/1.1" becomes "GET /isgdpr". Noted before the reply goes out, so a
        // client that has its answer finds its request in the list.
        _requests.push_back(head.substr(0, head.find(" HTTP/")));
    }
    if (!_reply.withheld) {
        const std::string message =
            fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", _reply.status,
                        _reply.body.size(), _reply.headers, _reply.body);
        // Without the flag, a client that has hung up could end the whole process by SIGPIPE.
        send(connection, message.data(), message.size(), MSG_NOSIGNAL);
    }
}

} // namespace gulpo::test
