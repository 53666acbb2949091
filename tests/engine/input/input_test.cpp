/*
 * Feeds a whole tap before any frame and checks that the steps spread it out, even with zero
 * elapsed time.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

TEST(Input, ATapWithinOneFrameIsShownAsAPressAndThenARelease) {
    Engine engine;
    Input::FeedPointer({0.1f, 0.1f}, false);
    Input::FeedPointer({0.5f, 1}, true);
    Input::FeedPointer({0.75f, 0.5f}, true);
    Input::FeedPointer({1, 0.5f}, false);

    engine.Step(0);
    EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
    // The press shows where it began, at height 1, not at the later 0.5; the release follows a
    // frame later.
    EXPECT_NEAR(Input::WorldPosition().y, 5, 1e-4);
    engine.Step(0);
    EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());
    EXPECT_EQ(Input::ScreenPosition(), Vec2(1080, 1170));
    engine.Step(0);
    EXPECT_FALSE(Input::Pressed() || Input::Held() || Input::Released());
}
