#include "platform/online/curl_http.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_ERROR_STATUS = 400;

class FailedRequest final : public HttpRequest {
public:
    explicit FailedRequest(std::string error) { _response.error = std::move(error); }

    bool Poll() override { return true; }
    const HttpResponse& response() const override { return _response; }

private:
    HttpResponse _response;
};

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(const std::string& url, double timeoutSeconds) {
        CURL* transfer = _transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &_response.body);
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
        AvoidStalls();
        curl_multi_add_handle(_driver.get(), transfer);
    }

    ~CurlRequest() override { curl_multi_remove_handle(_driver.get(), _transfer.get()); }

    bool Poll() override {
        if (!_isDone) {
            int count = 0;
            const CURLMcode status = curl_multi_perform(_driver.get(), &count);
            if (status != CURLM_OK) {
                Finish(CURLE_FAILED_INIT);
            } else if (const CURLMsg* message = curl_multi_info_read(_driver.get(), &count)) {
                Finish(message->data.result);
            }
        }
        return _isDone;
    }

    const HttpResponse& response() const override { return _response; }

private:
    /// Taking less than was offered ends the transfer with a write error.
    static std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > Http::MAX_BODY_SIZE) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    void AvoidStalls() {
        // Otherwise giving up waits for a name lookup that hangs.
        curl_easy_setopt(_transfer.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_transfer.get(), CURLOPT_QUICK_EXIT, 1L);

        // Parsing the bundle of all authorities takes several frames; their folder yields just the one that is needed.
        char* authorityFolder = nullptr;
        if (curl_easy_getinfo(_transfer.get(), CURLINFO_CAPATH, &authorityFolder) == CURLE_OK && authorityFolder) {
            curl_easy_setopt(_transfer.get(), CURLOPT_CAINFO, nullptr);
        }
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            _response.error = result == CURLE_WRITE_ERROR ? "The response is too long" : curl_easy_strerror(result);
            _response.body.clear();
        } else if (status >= FIRST_ERROR_STATUS) {
            _response.error = fmt::format("HTTP status {}", status);
        }
        _isDone = true;
    }

    HttpResponse _response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _transfer{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _driver{curl_multi_init(), curl_multi_cleanup};
    bool _isDone = false;
};

} // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, double timeoutSeconds) {
    // Without a scheme libcurl would guess, and its guess is plain HTTP.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return std::make_unique<FailedRequest>(url.empty() ? "No address is set" : "Not an HTTP or HTTPS address");
    }
    return std::make_unique<CurlRequest>(url, timeoutSeconds);
}

} // namespace engine
