/*
 * Checks what the game asks of the device: opening links, mapping the pointer, finding the save
 * folder and playing sounds. The audio tests run once without a speaker and once on SDL's dummy
 * driver, so no sound hardware is needed.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace {

TEST(DeviceTest, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Device().OpenUrl("https://example.org/a?b=c"));
    for (const char* url : {"", "file:///bin/sh", "--help", "/bin/sh", "http://a b", "javascript:http://"}) {
        EXPECT_FALSE(Device().OpenUrl(url)) << url;
    }
}

TEST(DeviceTest, ThePointerIsMappedThroughTheLetterbox) {
    // A window of 1000 by 390 shows a picture 180 wide, which starts at (1000 - 180) / 2 = 410.
    // The window counts y from the top, the viewport from the bottom.
    EXPECT_LT(Distance(WindowToViewport({410, 0}, {1000, 390}), Vec2(0, 1)), 1e-4f);
    EXPECT_LT(Distance(WindowToViewport({180, 695}, {180, 1000}), Vec2(1, 0)), 1e-4f);
}

TEST(DeviceTest, TheSaveGoesToTheUsersDataFolderEvenWhenTheFolderSettingIsEmpty) {
    // Copied into a string before HOME is changed, so that it can be put back below.
    const std::string home = ::testing::TempDir() + "home", realHome = SDL_getenv("HOME");
    SDL_setenv("HOME", home.c_str(), 1);
    for (const char* setting : {"", "relative"}) {
        SDL_setenv("XDG_DATA_HOME", setting, 1);
        EXPECT_EQ(Window::UserDataFolder("ZolvaneTest"), home + "/.local/share/ZolvaneTest/") << setting;
    }
    SDL_setenv("HOME", realHome.c_str(), 1);
    std::filesystem::remove_all(home);
}

TEST(AudioTest, WithoutADeviceAClipStillLastsAsLongAsItsPitchSays) {
    Engine engine;
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
    const auto framesAt = [&](float pitch) {
        int frames = 0;
        for (source.Play("click", {.pitch = pitch}); source.IsPlaying(); ++frames) engine.Step(0.002f);
        return frames;
    };
    const int normal = framesAt(1);
    // Guards the next check, which a clip that ended at once would pass with 0 frames at either
    // pitch.
    EXPECT_GT(normal, 10);
    EXPECT_NEAR(framesAt(0.5f), 2 * normal, 2);
}

TEST(AudioTest, PitchResamplesAndAnOldVoiceLeavesItsChannelAlone) {
    // SDL reads the driver's name when audio is opened, so this comes before the speaker.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speaker speaker;
    ASSERT_TRUE(Speaker::Current());
    const int old = speaker.Play("sounds/click.wav", 1, 1, true);
    // Read now, as the second sound takes over channel 0.
    const double length = Mix_GetChunk(0)->alen;
    speaker.Stop(old);

    speaker.Play("sounds/click.wav", 1, 2, true);
    // The old voice's number must no longer stop the channel, which now plays another sound.
    speaker.Stop(old);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_NEAR(Mix_GetChunk(0)->alen, length / 2, 4);
}

}  // namespace
