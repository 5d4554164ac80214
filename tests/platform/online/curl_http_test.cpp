#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/online/curl_http.h"
#include "support/loopback_server.h"

namespace gulpo::test {
namespace {

using testing::HasSubstr;

struct Outcome : engine::HttpResponse {
    int polls = 0;
};

Outcome Fetch(const std::string& url, double timeoutSeconds = 20) {
    const auto request = engine::CurlHttp().Get(url, timeoutSeconds);
    int polls = 1;
    for (; !request->Poll(); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {request->response(), polls};
}

TEST(CurlHttpTest, FetchesTheBodyAndTakesAnErrorStatusForAnError) {
    const LoopbackServer server({.body = R"({"isgdpr": true})"});
    const Outcome outcome = Fetch(server.url() + "/isgdpr");
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.body, R"({"isgdpr": true})");
    EXPECT_THAT(server.requests(), testing::ElementsAre("GET /isgdpr"));

    EXPECT_THAT(Fetch(LoopbackServer({.status = 503}).url()).error, HasSubstr("503"));
    EXPECT_NE(Fetch(LoopbackServer::DeadUrl()).error, "");
}

TEST(CurlHttpTest, ASilentServerTimesOutOverManyPolls) {
    const Outcome outcome = Fetch(LoopbackServer({.withheld = true}).url(), 0.5);
    EXPECT_THAT(outcome.error, HasSubstr("Timeout"));
    EXPECT_GT(outcome.polls, 5);
}

TEST(CurlHttpTest, ABodyHasASizeLimit) {
    std::string body(engine::Http::MAX_BODY_SIZE, 'x');
    EXPECT_EQ(Fetch(LoopbackServer({.body = body}).url()).body.size(), body.size());
    EXPECT_THAT(Fetch(LoopbackServer({.body = body + 'x'}).url()).error, HasSubstr("too long"));
}

TEST(CurlHttpTest, NeitherAnAddressNorARedirectLeadsAnywhereUnsafe) {
    for (const char* url : {"", "file:///etc/passwd", "example.org"}) {
        const Outcome outcome = Fetch(url);
        EXPECT_NE(outcome.error, "") << url;
        EXPECT_EQ(outcome.polls, 1) << url;
    }

    const LoopbackServer plain({});
    EXPECT_NE(Fetch(LoopbackServer({.status = 302, .headers = "Location: " + plain.url() + "\r\n"}).url()).error, "");
    EXPECT_THAT(plain.requests(), testing::IsEmpty());
}

} // namespace
} // namespace gulpo::test
