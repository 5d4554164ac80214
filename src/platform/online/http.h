#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    /// Says what went wrong on the network, or that the status is an error. Empty on success.
    std::string error;
    int status = 0;
    std::string body;
};

/// A request under way. Destroying it abandons it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Does what can be done without waiting; call it once a frame. True once the response is complete.
    virtual bool Poll() = 0;

    virtual const HttpResponse& response() const = 0;
};

class Http {
public:
    /// A longer body is an error.
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{1} << 20;

    static Http& instance();

    virtual ~Http() = default;

    /// Never null: an empty or unusable URL gives a request that fails at its first poll. The timeout is in real time.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds) = 0;
};

} // namespace engine
