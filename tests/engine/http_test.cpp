/*
 * These tests send requests through the real network transport to a socket server on the same
 * machine. Answer serves one connection on another thread while Fetch polls on the test's thread
 * until the callback has stored a response. The server's future then yields the raw request, so
 * both ends of an exchange can be checked.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/scene/ref.h"

using testing::HasSubstr;

namespace {

// Listens on a free loopback port. A request that nobody asks it to answer just waits.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port is left at zero, which lets the system choose a free one; getsockname reads it
        // back for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(listener); }

    // Gives the request, which is read up to `ending`.
    std::future<std::string> Answer(std::string reply, std::string ending = "\r\n\r\n") {
        return std::async(std::launch::async, [=, this] {
            const int peer = accept(listener, nullptr, nullptr);
            std::string request;
            // Reading byte by byte stops exactly at the ending. Waiting for more would block,
            // since the client keeps the connection open for its reply.
            for (char letter = 0; !request.ends_with(ending) && read(peer, &letter, 1) == 1;) request += letter;
            // MSG_NOSIGNAL turns a write to a client that has hung up into an error instead of a
            // SIGPIPE that ends the process.
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(peer);
            return request;
        });
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // Keeps a proxy set in the environment from receiving the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        Http::SetTransport(transport.get());
    }
    // Http holds a plain pointer, so it is cleared here, before the transport member is destroyed.
    ~HttpTest() override { Http::SetTransport(nullptr); }

    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        Http::Send(request, &owner, [&](const HttpResponse& response) { answer = response; });
        // The callback must wait for Poll, even for a request that fails at once.
        EXPECT_FALSE(answer) << "answered before a later frame";
        for (; !answer; usleep(1000)) Http::Poll();
        return *answer;
    }

    LoopbackServer server;
    std::unique_ptr<HttpTransport> transport = MakeNetworkTransport();
    Tracked owner;
};

TEST_F(HttpTest, HeadGivesTheHeadersWithoutWaitingForABody) {
    // Content-Length promises nine bytes that are never sent, as HEAD allows. The upper-case DATE
    // shows that header lookup ignores case.
    auto request = server.Answer("HTTP/1.1 200 OK\r\nDATE: Sat, 31 Jan 2026 09:30:00 GMT\r\nContent-Length: 9\r\n\r\n");
    const HttpResponse response = Fetch({.method = "HEAD", .url = server.url});
    EXPECT_THAT(request.get(), testing::StartsWith("HEAD / "));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.Header("Date"), "Sat, 31 Jan 2026 09:30:00 GMT");
}

TEST_F(HttpTest, PostCarriesItsBodyAndABadStatusIsAnError) {
    // The ending is the body itself, so the server reads past the blank line after the headers.
    auto request = server.Answer("HTTP/1.1 503 Busy\r\nContent-Length: 5\r\n\r\nlater", "score=3");
    const HttpResponse response =
        Fetch({.method = "POST", .url = server.url, .headers = {{"X-Player", "7"}}, .body = "score=3"});
    EXPECT_THAT(request.get(), testing::AllOf(HasSubstr("X-Player: 7"), testing::EndsWith("score=3")));
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "later");
}

TEST_F(HttpTest, FailsOnSilenceOnOtherSchemesAndWithoutATransport) {
    // Nobody accepts, but the listen backlog still completes the connection, so only the timeout
    // can end this request.
    EXPECT_THAT(Fetch({.url = server.url, .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
    EXPECT_THAT(Fetch({.url = "file:///proc/self/status"}).error, HasSubstr("Unsupported protocol"));
    Http::SetTransport(nullptr);
    EXPECT_FALSE(Fetch({.url = server.url}).Ok());
}

TEST_F(HttpTest, AnOwnerThatIsGoneHearsNothing) {
    Http::SetTransport(nullptr);
    auto doomed = std::make_unique<Tracked>();
    Http::Send({}, doomed.get(), [](const HttpResponse&) { ADD_FAILURE(); });
    doomed.reset();
    // This second request has a live owner. Polling until it is answered gives the doomed one its
    // chance to be delivered wrongly.
    Fetch({});
}

}  // namespace
