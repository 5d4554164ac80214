/*
 * Fetches from servers on this machine through CurlHttp and checks bodies, errors, time limits,
 * redirects and certificates. Fetch polls a request to its end and counts the polls, which shows
 * whether it was settled at once or left the caller free meanwhile. For HTTPS, SelfSignedServer
 * runs the openssl program twice through Program, first to make a certificate and then to serve
 * with it.
 */
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/online/curl_http.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace gulpo::test {
namespace {

using testing::HasSubstr;

struct Outcome : engine::HttpResponse {
    int polls = 0;
};

Outcome Fetch(const std::string& url, double timeoutSeconds = 20) {
    // The CurlHttp is a temporary and gone after this line, so the request must be able to outlive
    // it.
    const auto request = engine::CurlHttp().Get(url, timeoutSeconds);
    int polls = 1;
    for (; !request->Poll(); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {request->response(), polls};
}

/// Runs a program, with no shell in between, and gives what it prints on a pipe.
struct Program {
    pid_t id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, std::fclose};

    explicit Program(std::vector<std::string> arguments) {
        std::array<int, 2> ends{};
        // With O_CLOEXEC the pipe's own ends close in the child, while the copy made by dup2 as
        // its standard output stays open.
        EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot run " << argv[0];
            // Zero marks that there is no process to end, which the destructor relies on.
            id = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held this end open, reading would not come to an end when the child
        // exits.
        close(ends[1]);
        output.reset(fdopen(ends[0], "r"));
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ~Program() {
        // An id of 0 must not reach kill, which would signal the whole process group, this test
        // included.
        if (id > 0) {
            kill(id, SIGTERM);
            waitpid(id, nullptr, 0);
        }
    }

    std::string ReadLine() {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), output.get()) ? line.data() : "";
    }
};

/// An HTTPS server on 127.0.0.1 whose certificate names that address, but is signed by nobody but itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        const std::string key = (_folder.path() / "key.pem").string();
        const std::string certificate = (_folder.path() / "certificate.pem").string();
        Program maker({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc",
                       "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                       "-out", certificate});
        // The key and the certificate must be written before the server starts. The id is cleared
        // because a process already waited for must not be signalled later.
        waitpid(std::exchange(maker.id, 0), nullptr, 0);
        // Port 0 lets the system choose a free one, so the port has to be read from the output.
        _server.emplace(std::vector<std::string>{"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key,
                                                 "-cert", certificate});

        // It names its port in a line like "ACCEPT 127.0.0.1:40335".
        constexpr std::string_view ACCEPT = "ACCEPT ";
        std::string line = _server->ReadLine();
        while (!line.empty() && !line.starts_with(ACCEPT)) {
            line = _server->ReadLine();
        }
        if (!line.empty()) {
            // In the line above the prefix takes 7 characters and the line break stands at 22, so
            // 15 are cut out as address and port.
            _url = "https://" + line.substr(ACCEPT.size(), line.find_first_of("\r\n") - ACCEPT.size());
        }
    }

    /// Empty when the server did not start.
    const std::string& url() const { return _url; }

private:
    // Declared before the server, so that the folder is removed only after the server has been
    // stopped.
    TempFolder _folder;
    std::optional<Program> _server;
    std::string _url;
};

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
    // Several polls within the half second show that Poll returns without waiting for the answer.
    EXPECT_GT(outcome.polls, 5);
}

TEST(CurlHttpTest, ABodyHasASizeLimit) {
    std::string body(engine::Http::MAX_BODY_SIZE, 'x');
    // The limit itself is still allowed, and one byte more is an error.
    EXPECT_EQ(Fetch(LoopbackServer({.body = body}).url()).body.size(), body.size());
    EXPECT_THAT(Fetch(LoopbackServer({.body = body + 'x'}).url()).error, HasSubstr("too long"));
}

TEST(CurlHttpTest, NeitherAnAddressNorARedirectLeadsAnywhereUnsafe) {
    for (const char* url : {"", "file:///etc/passwd", "example.org"}) {
        const Outcome outcome = Fetch(url);
        EXPECT_NE(outcome.error, "") << url;
        // A single poll means that the address was refused without waiting for anything.
        EXPECT_EQ(outcome.polls, 1) << url;
    }

    const LoopbackServer plain({});
    EXPECT_NE(Fetch(LoopbackServer({.status = 302, .headers = "Location: " + plain.url() + "\r\n"}).url()).error, "");
    // The target is up and would have noted a request, so an empty list proves that the redirect
    // was not followed.
    EXPECT_THAT(plain.requests(), testing::IsEmpty());
}

TEST(CurlHttpTest, AnHttpsServerMustHaveACertificateThatIsTrusted) {
    const SelfSignedServer server;
    ASSERT_NE(server.url(), "");
    const Outcome outcome = Fetch(server.url() + "/isgdpr");
    // The certificate does name the address, so what is left to object to is its signature.
    EXPECT_THAT(outcome.error, HasSubstr("certificate"));
    EXPECT_EQ(outcome.body, "");
}

} // namespace
} // namespace gulpo::test
