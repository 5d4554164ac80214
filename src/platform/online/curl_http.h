#pragma once

#include "platform/online/http.h"

namespace engine {

/// HTTP and HTTPS through libcurl. Certificates are checked, and a redirect may only lead to HTTPS.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds) override;
};

} // namespace engine
