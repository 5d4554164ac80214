/*
 * Fetches a URL without blocking the game loop, through a libcurl that is loaded by hand at the
 * first usable request. Get turns away addresses that cannot work and otherwise hands out a
 * request with its own transfer and its own multi handle. Nothing is sent until the first Poll;
 * from then on Poll advances the transfer, Receive collects the body, and Finish fills in the
 * status and any error. A failure before the transfer exists takes the same route, as a request
 * that is done from the start.
 */
#include "platform/online/curl_http.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/runtime/log.h"

namespace engine {
namespace {

// Typed long because curl_easy_setopt is variadic: it reads numeric options as long, and nothing
// converts an int passed in its place.
constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_ERROR_STATUS = 400;

// Its name on every system since 2006.
constexpr const char* LIBRARY_FILE = "libcurl.so.4";

/// The part of libcurl that the game uses, opened at the first request rather than with the game: loading it and the
/// libraries that it needs would hold up the first frame, and most launches send nothing.
struct CurlLibrary {
    // decltype takes the signature from the header without referring to the symbol, so this needs
    // no linking to libcurl.
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name)); // NOLINT(*-reinterpret-cast): how dlsym is used
    return function != nullptr;
}

std::optional<CurlLibrary> Open() {
    void* library = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL); // open for good: requests may come at any time
    if (!library) {
        LogError("The network library cannot be opened ({}); install libcurl4.", dlerror());
        return std::nullopt;
    }
    CurlLibrary curl{};
    // The chain stops at the first name that is missing. A library that lacks one function is
    // refused as a whole, so no null pointer is called later.
    const bool complete =
        Find(library, "curl_easy_init", curl.easyInit) && Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
        Find(library, "curl_easy_setopt", curl.easySetopt) && Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
        Find(library, "curl_easy_strerror", curl.easyStrerror) && Find(library, "curl_multi_init", curl.multiInit) &&
        Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
        Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
        Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
        Find(library, "curl_multi_perform", curl.multiPerform) &&
        Find(library, "curl_multi_info_read", curl.multiInfoRead);
    if (!complete) {
        LogError("The network library is damaged; install libcurl4 again.");
        return std::nullopt;
    }
    return curl;
}

/// Null when the library or a function of it is missing.
const CurlLibrary* Curl() {
    // Runs once, and a failure is remembered too: installing the library takes effect at the next
    // start, and the error is logged a single time.
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}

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
    CurlRequest(const CurlLibrary& curl, const std::string& url, double timeoutSeconds)
        : _curl(curl), _transfer(curl.easyInit(), curl.easyCleanup), _driver(curl.multiInit(), curl.multiCleanup) {
        CURL* transfer = _transfer.get();
        _curl.easySetopt(transfer, CURLOPT_URL, url.c_str());
        // libcurl takes 0 as no limit at all, so the smallest timeout is 1 ms: 0.0004 seconds
        // rounds to 0 and becomes 1, while 2.5 seconds gives 2500.
        _curl.easySetopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
        _curl.easySetopt(transfer, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
        _curl.easySetopt(transfer, CURLOPT_WRITEDATA, &_response.body);
        _curl.easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        // Narrower than the line above: a plain HTTP address may be asked for, but a redirect to
        // one ends in an error.
        _curl.easySetopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        _curl.easySetopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        _curl.easySetopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        _curl.easySetopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
        AvoidStalls();
        _curl.multiAddHandle(_driver.get(), transfer);
    }

    // The transfer has to leave the multi handle before either is cleaned up. The members then go
    // in reverse order, _driver before _transfer.
    ~CurlRequest() override { _curl.multiRemoveHandle(_driver.get(), _transfer.get()); }

    bool Poll() override {
        if (!_isDone) {
            int count = 0;
            // Both calls need count, but its value is not used: with one transfer in the handle, a
            // message means that this one has ended.
            const CURLMcode status = _curl.multiPerform(_driver.get(), &count);
            if (status != CURLM_OK) {
                Finish(CURLE_FAILED_INIT);
            } else if (const CURLMsg* message = _curl.multiInfoRead(_driver.get(), &count)) {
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
        // A body of exactly 1,048,576 bytes still fits. With 1,048,000 held, 576 more are taken
        // and 577 are refused.
        if (body.size() + count > Http::MAX_BODY_SIZE) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    void AvoidStalls() {
        // Otherwise giving up waits for a name lookup that hangs.
        _curl.easySetopt(_transfer.get(), CURLOPT_NOSIGNAL, 1L);
        _curl.easySetopt(_transfer.get(), CURLOPT_QUICK_EXIT, 1L);

        // Parsing the bundle of all authorities takes several frames; their folder yields just the one that is needed.
        char* authorityFolder = nullptr;
        // Without a folder the bundle stays, as there would be nothing to check certificates
        // against.
        if (_curl.easyGetinfo(_transfer.get(), CURLINFO_CAPATH, &authorityFolder) == CURLE_OK && authorityFolder) {
            _curl.easySetopt(_transfer.get(), CURLOPT_CAINFO, nullptr);
        }
    }

    void Finish(CURLcode result) {
        long status = 0;
        _curl.easyGetinfo(_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // A write error comes from Receive refusing bytes, hence the fixed text. The partial
            // body is dropped, whereas a reply such as 404 keeps its body next to the error.
            _response.error = result == CURLE_WRITE_ERROR ? "The response is too long" : _curl.easyStrerror(result);
            _response.body.clear();
        } else if (status >= FIRST_ERROR_STATUS) {
            _response.error = fmt::format("HTTP status {}", status);
        }
        _isDone = true;
    }

    const CurlLibrary& _curl;
    // Declared before _transfer and so destroyed after it: libcurl holds the address of its body.
    HttpResponse _response;
    std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)> _transfer;
    std::unique_ptr<CURLM, decltype(CurlLibrary::multiCleanup)> _driver;
    bool _isDone = false;
};

} // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, double timeoutSeconds) {
    // Without a scheme libcurl would guess, and its guess is plain HTTP.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return std::make_unique<FailedRequest>(url.empty() ? "No address is set" : "Not an HTTP or HTTPS address");
    }
    const CurlLibrary* curl = Curl();
    if (!curl) {
        return std::make_unique<FailedRequest>("The network library is missing");
    }
    return std::make_unique<CurlRequest>(*curl, url, timeoutSeconds);
}

} // namespace engine
