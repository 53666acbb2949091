/*
 * Checks that a GL renderer string is recognised as drawing on the processor or not, and that
 * LP_NUM_THREADS is filled in when unset but left alone when already set.
 */
#include "engine/render/software_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(SoftwareRendererTest, TellsTheRenderersThatDrawOnTheProcessor) {
    // The AMD string names LLVM and still counts as hardware, so matching on LLVM alone would not
    // do. An empty string counts as hardware too.
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const auto& [glRenderer, software] : cases)
        EXPECT_EQ(SoftwareRenderer::Names(glRenderer), software) << glRenderer;
}

// Restores what the test process had.
class ThreadsTest : public testing::Test {
protected:
    void SetUp() override {
        // std::getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        if (const char* value = std::getenv("LP_NUM_THREADS")) saved = value;
    }
    void TearDown() override {
        if (saved.empty()) {
            unsetenv("LP_NUM_THREADS");
        } else {
            setenv("LP_NUM_THREADS", saved.c_str(), 1);
        }
    }

    std::string saved;
};

TEST_F(ThreadsTest, ChoosesAFewThreadsButKeepsTheUsersChoice) {
    unsetenv("LP_NUM_THREADS");
    SoftwareRenderer::LimitThreads();
    const int chosen = std::atoi(std::getenv("LP_NUM_THREADS"));
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, 4);

    setenv("LP_NUM_THREADS", "12", 1);
    SoftwareRenderer::LimitThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "12");
}

}  // namespace
