/*
 * These tests drive particles, trails and hit feedback through real engine frames and judge them
 * by the quads they draw. Run moves the shared object before it steps the engine by 0.02 s, so
 * frame counts convert directly into lifetimes and distances. QuadsOf then reads a renderer's
 * output as bounds.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/feedback_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/quad_recorder.h"

namespace {

class EffectsTest : public testing::Test {
protected:
    static std::vector<Bounds> QuadsOf(Renderer& renderer) { return QuadRecorder::QuadsOf(renderer); }

    void Run(int frames, Vec3 movePerFrame = {}) {
        for (int i = 0; i < frames; ++i) {
            object.Move(movePerFrame);
            engine.Step(0.02f);
        }
    }

    ParticleSystem& AddParticles(const ParticleSettings& settings) {
        // playOnEnable is among the settings, so they go in through Add's callback instead of
        // being assigned to a system already added.
        return object.Add<ParticleSystem>([&](ParticleSystem& system) { system.settings = settings; });
    }

    Engine engine;
    // Must stay below engine: members are initialised in declaration order, so the engine exists
    // before the object is created.
    SceneObject& object = SceneObject::Create("Effect");
};

TEST(SpriteTest, ReadsItsSizeAndRefusesAMissingFile) {
    EXPECT_EQ(Sprite("flags/us").Size(), Vec2(640, 480));
    EXPECT_EQ(Sprite("flags/us"), Sprite(std::string("flags/us")));
    EXPECT_FALSE(Sprite::Exists("flags/nowhere"));
    EXPECT_ANY_THROW(Sprite("flags/nowhere"));
}

TEST_F(EffectsTest, APooledBurstPlaysOnceWhereItWasPlacedAfterBeingShown) {
    ParticleSystem& system = AddParticles({.burst = 5, .lifetime = {0.5f, 0.5f}});
    object.SetPosition({1, 2});
    system.Play();
    Run(1);
    // Six frames make 0.12 s of a 0.5 s life. The emitter moves on, yet the particles must stay at
    // {1, 2}.
    Run(5, kRight);

    const std::vector<Bounds> quads = QuadsOf(system);
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_LT(Distance(quads[0].Center(), {1, 2}), 1e-4f);
    EXPECT_TRUE(system.IsPlaying());

    Run(25);
    EXPECT_TRUE(QuadsOf(system).empty());
    EXPECT_FALSE(system.IsPlaying());

    // Once more, after it had nothing left to do.
    system.Play();
    // Moving after Play still counts, because the burst takes the position found by the next step.
    object.SetPosition({-3, 0});
    Run(1);
    Run(5, kRight);
    const std::vector<Bounds> again = QuadsOf(system);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_LT(Distance(again[0].Center(), {-3, 0}), 1e-4f);
}

TEST_F(EffectsTest, BurstsShiftedFromAnEmitterStartWhereItStandsAtEachBurst) {
    ParticleSystem& system = AddParticles({.burst = 1, .lifetime = {0.5f, 0.5f}, .playOnEnable = false});
    object.SetPosition({1, 0});
    system.BurstShifted({0, 1});
    object.SetPosition({-2, 0});  // in the same frame, as the object that shows a pool's sparks does
    system.BurstShifted({0, 1});
    object.SetLocalScale(2);
    system.BurstShifted({});
    Run(1);

    const std::vector<Bounds> quads = QuadsOf(system);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_LT(Distance(quads[0].Center(), {1, 1}), 1e-4f);
    EXPECT_LT(Distance(quads[1].Center(), {-2, 1}), 1e-4f);
    EXPECT_LT(Distance(quads[2].Center(), {-2, 0}), 1e-4f);
    // Scale is also taken at each burst, so doubling it leaves the two earlier quads at their old
    // size.
    EXPECT_NEAR(quads[2].Size().x, 2 * quads[1].Size().x, 1e-4f);
}

TEST_F(EffectsTest, AMovingEmitterLeavesItsParticlesBehindAndTheyOutliveAStop) {
    ParticleSystem& system = AddParticles({.rate = 20, .loop = true, .lifetime = {1, 1}});
    Run(101, {0.02f, 0});
    system.Stop();

    const std::vector<Bounds> quads = QuadsOf(system);
    ASSERT_NEAR(quads.size(), 20, 1);
    // The emitter ends at 101 * 0.02 = 2.02 and the oldest survivor was born 1 s, or 50 frames,
    // earlier at 1.02. The tolerance covers the 0.05 travelled between two emissions.
    EXPECT_NEAR(quads.front().Center().x, 1.02f, 0.06f);
    EXPECT_NEAR(quads.back().Center().x, 2.02f, 0.06f);

    Run(25);
    EXPECT_NEAR(QuadsOf(system).size(), 10, 1);
    Run(26);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsTimeAndForgetsAnEarlierLife) {
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = 0.25f;
    Run(50, {0.1f, 0});
    // At 0.1 per 0.02 s frame, 0.25 s of trail spans 1.25 units behind x = 5.
    EXPECT_NEAR(QuadsOf(trail).back().min.x, 5 - 1.25f, 0.01f);

    object.SetActive(false);
    object.SetPosition({});
    object.SetActive(true);
    // A point kept from before the deactivation would draw a streak back to x = 5 here.
    Run(1);
    EXPECT_TRUE(QuadsOf(trail).empty());
}

TEST_F(EffectsTest, FeedbackLeavesNoTraceWhenRepeatedOrCutShort) {
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    FeedbackPlayer& feedback = object.Add<FeedbackPlayer>();
    feedback.flash.renderers = {sprite};
    feedback.punch.target = object;
    object.SetLocalScale(2);
    // Each hit lands while the last is still playing. Taking the already punched scale as the
    // resting one would make the final check miss 2.
    for (int hit = 0; hit < 3; ++hit) {
        feedback.Play();
        Run(2);
    }
    EXPECT_GT(sprite.material.hitBlend, 0);
    EXPECT_GT(object.LocalScale().x, 2);

    object.SetActive(false);
    EXPECT_EQ(sprite.material.hitBlend, 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

}  // namespace
