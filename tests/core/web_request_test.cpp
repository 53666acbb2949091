/*
 * Sends web requests over the driver's simulated network and checks the two ways of learning the
 * result: callbacks and awaited tasks. A HEAD request stands for success and any other method for
 * failure. Results arrive only while frames are stepped, so each test sends first, then steps,
 * then looks.
 */
#include "core/network/web_request.h"

#include "engine/scene/component.h"
#include "support/game_test.h"

namespace {

using namespace Kestrix::Network;

// The driver's network answers HEAD requests, and fails all others.
class WebRequestTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        owner = SceneObject::Create("Caller").Add<Component>();
    }

    Ref<Component> owner;
};

// Holds the task by value so that it lasts across the wait. The result is written only afterwards,
// so an empty optional means still waiting; the pointer must stay valid until then.
Routine Await(WebTask task, std::optional<bool>* failed) {
    co_await task.GetAwaiter();
    *failed = WebRequest::HadErrors(task);
}

TEST_F(WebRequestTest, CallsBackOnceAndLogsAFailure) {
    std::string ends;
    const WebCallback good = [&](const FinishedRequest& request) { ends += "+" + request.url; };
    const WebCallback bad = [&](const FinishedRequest& request) { ends += "-" + request.url; };
    WebRequest::SendAndCache({.method = "HEAD", .url = "a"}, owner.Get(), good, bad);
    WebRequest::Post("b", "{}", owner.Get(), good, bad);
    // Copied while the post is still the latest request.
    const HttpRequest posted = game.network.requests.back();
    // Empties the log, so that only lines written during the steps are counted.
    game.TakeLog();
    game.StepFrames(3);

    EXPECT_EQ(ends, "+a-b");
    EXPECT_EQ(posted.method + posted.body + posted.headers.at("Content-Type"), "POST{}application/json");
    EXPECT_EQ(std::ranges::count_if(game.TakeLog(),
                                    [](const std::string& line) { return line.starts_with("Web request to b 0\n"); }),
              1);
}

TEST_F(WebRequestTest, SendsOnlyAPlainHeaderValue) {
    // Letters, digits and a space pass. A hyphen is enough to leave the header out, and a line
    // break would start another header.
    for (const auto& [value, sent] : {std::pair{"Key 42", true}, {"a-b", false}, {"a\r\nHost x", false}, {"", false}}) {
        WebRequest::RequestHeader() = {"Token", value};
        WebRequest::GetAsync("a");
        EXPECT_EQ(game.network.requests.back().headers.contains("Token"), sent) << value;
    }
}

TEST_F(WebRequestTest, ARoutineWaitsForATask) {
    std::optional<bool> headFailed;
    std::optional<bool> putFailed;
    owner->Start(Await(WebRequest::SendAndCacheAsync({.method = "HEAD", .url = "a"}), &headFailed));
    owner->Start(Await(WebRequest::PutAsync("b", "{}"), &putFailed));
    // Starting the routines must not finish them; that takes the steps below.
    EXPECT_FALSE(headFailed.has_value());
    game.StepFrames(3);
    EXPECT_EQ(headFailed, false);
    EXPECT_EQ(putFailed, true);
}

}  // namespace
