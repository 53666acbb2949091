/*
 * Attaches visual effects to plain images, steps frames and watches the values they drive, such as
 * glow, angle, shine position and alpha. Setting the time scale to 0 separates effects that follow
 * game time from those that run in real time. Several tests hide and show an object midway, since
 * an effect must then resume or restore what it changed. The last tests cover the scenery and the
 * damage numbers, which share a limited supply.
 */
#include "core/effects/damage_feedback_image.h"
#include "core/effects/glow_animations.h"
#include "core/effects/glow_controllers.h"
#include "core/effects/image_animations.h"
#include "core/effects/in_game_parallax.h"
#include "core/effects/punch_rotate.h"
#include "core/effects/shine_animations.h"
#include "core/numbers/damage_number_manager.h"
#include "core/numbers/damage_text.h"
#include "core/run/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace {

class VisualEffectsTest : public GameTest {
protected:
    void SetUp() override {
        game.Set("FirstChapterAutoEntry", 1);
        game.Launch();
    }

    template <class Effect>
    Image& ImageWith(std::function<void(Effect&)> fill = [](Effect&) {}) {
        // The scene owns the object, so the returned reference holds until the object or scene is
        // destroyed.
        Image& image = SceneObject::Create("Picture").Add<Image>();
        image.Object().Add<Effect>(fill);
        return image;
    }

    // The lowest and the highest that the value gets.
    Vec2 RangeOf(const float& value, float seconds) {
        // The range starts inside out, so the first sample sets both ends.
        Vec2 range{1e9f, -1e9f};
        for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
            game.StepFrames();
            range = {std::min(range.x, value), std::max(range.y, value)};
        }
        return range;
    }
};

TEST_F(VisualEffectsTest, OnlyTheRealTimeOnesMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    const float& scaledGlow = ImageWith<GlowAnimation>().material.glow;
    const float& glow = ImageWith<GlowAnimationWithIndepentTimeScale>().material.glow;
    const float& angle =
        ImageWith<UISelectImageEffect>([](auto& ring) { ring.speed = -300; }).material.radialStartAngle;

    EXPECT_NEAR(RangeOf(glow, 2).y, 100, 1);
    // At -300 degrees a second, three seconds make two and a half turns, so the angle must wrap
    // and come close to both 0 and 360.
    const Vec2 turned = RangeOf(angle, 3);
    EXPECT_NEAR(turned.x, 3, 3);
    EXPECT_NEAR(turned.y, 357, 3);
    // Checked before time resumes: the scaled glow has not moved during all the paused steps.
    EXPECT_EQ(scaledGlow, 0);

    Time::SetScale(1);
    const Vec2 flicker = RangeOf(scaledGlow, 1);
    EXPECT_NEAR(flicker.x, 40, 1);
    EXPECT_NEAR(flicker.y, 95, 1);
}

TEST_F(VisualEffectsTest, ShinesSweepOnWhilePausedAndAfterTheirScreenWasClosed) {
    Time::SetScale(0);
    for (Image* image : {&ImageWith<ShineLocationAnimation>(), &ImageWith<ShineAnimationWithIndepentTimeScale>()}) {
        game.Step(0.3f);
        // Closed in mid-sweep. A shine stuck where it stopped would not cover the full range from
        // 0 to 1 afterwards.
        image->Object().SetActive(false);
        game.Step(3);
        image->Object().SetActive(true);
        const Vec2 swept = RangeOf(image->material.shineLocation, 2.1f);
        EXPECT_LT(swept.x, 0.01f);
        EXPECT_EQ(swept.y, 1);
    }
}

TEST_F(VisualEffectsTest, HidingPutsBackTheColourAndTheAngle) {
    Image& frame = ImageWith<PixelPerUnitAnimation>([](auto& breath) {
        // The minimum is larger than the maximum on purpose: the value must still swing between
        // 0.5 and 1.5.
        breath.minMultiplier = 1.5f;
        breath.maxMultiplier = 0.5f;
        breath.targetColor = kBlack;
    });
    const Vec2 breathed = RangeOf(frame.pixelsPerUnitMultiplier, 3);
    EXPECT_NEAR(breathed.x, 0.5f, 0.01f);
    EXPECT_NEAR(breathed.y, 1.5f, 0.01f);
    frame.Object().Add<PunchRotate>();
    game.Step(0.1f);
    // Both must have changed by now, or the checks after hiding would prove nothing.
    ASSERT_NE(frame.Object().Angle(), 0);
    ASSERT_NE(frame.color, kWhite);

    frame.Object().SetActive(false);
    game.Step(0.1f);
    EXPECT_EQ(frame.color, kWhite);
    EXPECT_NEAR(frame.Object().Angle(), 0, 1e-3f);
}

TEST_F(VisualEffectsTest, ADisabledGlowComesBackAsItWasBuilt) {
    Image& image = SceneObject::Create("Picture").Add<Image>();
    // Colour and glow are set before the controller is added, because these are the values it has
    // to bring back.
    image.color = {1, 0, 0, 0.8f};
    image.material.glow = 30;
    auto& controller = image.Object().Add<UIGlowController>();

    controller.DisableGlow();
    EXPECT_EQ(image.material.glow, 0);
    // Disabling halves the red from 1 to 0.5 and makes the image opaque, so the alpha of 0.8 must
    // be restored as well.
    EXPECT_EQ(image.color, (Color{0.5f, 0, 0, 1}));
    controller.EnableGlow();
    EXPECT_EQ(image.material.glow, 30);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.8f}));
}

TEST_F(VisualEffectsTest, AHitFlashesOnceForItsTimeAndWaitsWhilePaused) {
    SceneObject& flash = SceneObject::Create("Flash");
    // Inactive while it is put together, so that activating it below is what starts the flash.
    flash.SetActive(false);
    Image& image = flash.Add<Image>();
    image.color.a = 0;
    auto& feedback = flash.Add<DamageFeedbackImage>();
    feedback.targetImage = image;
    feedback.fadeEffect = true;

    flash.SetActive(true);
    EXPECT_NEAR(RangeOf(image.color.a, 0.2f).y, 0.36f, 0.01f);
    // The object is already active, so the flash must not start over: it is still on after 0.25
    // seconds in all and gone after 0.35.
    flash.SetActive(true);  // a second hit meanwhile
    game.Step(0.05f);
    EXPECT_TRUE(flash.ActiveSelf());
    game.Step(0.1f);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_NEAR(image.color.a, 0, 0.01f);

    flash.SetActive(true);
    game.Step(0.1f);
    Time::SetScale(0);
    const float shown = image.color.a;
    // Two paused seconds count for nothing; the 0.1 before and the 0.25 after them add up to the
    // same 0.35.
    game.Step(2);
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_EQ(image.color.a, shown);
    Time::SetScale(1);
    game.Step(0.25f);
    EXPECT_FALSE(flash.ActiveSelf());
}

TEST_F(VisualEffectsTest, TheSceneryAppearsWithTheRun) {
    const SceneObject& scenery = Scenes::Find<InGameParallax>()->Object();
    EXPECT_FALSE(scenery.GetInChildren<SpriteRenderer>());
    GameManager::Instance()->StartGame();
    // Once the run starts, there are as many renderers as the scenery has children.
    EXPECT_EQ(Count(scenery.GetAllInChildren<SpriteRenderer>()), scenery.ChildCount());
}

TEST_F(VisualEffectsTest, NumbersStruckInOnePlaceStackRatherThanOverprint) {
    // The places differ by at most 0.1, far too little to keep the numbers apart unless they are
    // moved.
    for (float x : {0.0f, 0.05f, -0.05f, 0.0f}) DamageNumberManager::Instance()->SpawnText({x, 2}, 11.2f, x > 0, false);
    const std::vector<Ref<DamageText>> shown = Scenes::FindAll<DamageText>();
    ASSERT_EQ(Count(shown), 4);
    for (int one = 0; one < 4; ++one) {
        // Starting after `one` compares each pair once and no number with itself.
        for (int other = one + 1; other < 4; ++other)
            EXPECT_FALSE(shown[one]->Covers(shown[other]->Place(), shown[other]->HalfSize())) << one << other;
    }
}

TEST_F(VisualEffectsTest, NumbersRunOutInAHailOfHitsAndComeBackOnceTheyFade) {
    const auto hit = [] { DamageNumberManager::Instance()->SpawnText({0, 2}, 5, false, false); };
    // No frame passes between the hits, so none of the numbers can fade and free its place.
    for (int count = 0; count < 80; ++count) hit();
    const int most = Count(Scenes::FindAll<DamageText>());
    EXPECT_LT(most, 80);
    hit();
    // At the limit a further hit shows no new number and does no harm.
    EXPECT_EQ(Count(Scenes::FindAll<DamageText>()), most);

    game.Step(0.5f);
    EXPECT_EQ(Count(Scenes::FindAll<DamageText>()), 0);
    hit();
    hit();
    // Half a second emptied the screen, and new hits get numbers again.
    EXPECT_EQ(Count(Scenes::FindAll<DamageText>()), 2);
}

}  // namespace
