/*
 * Moves tweens through time by hand and checks where they leave an object and which callbacks they
 * fire. The tests create tweens, advance the clock mostly with Pass, then compare the object's
 * state with worked-out values and the text in notes with the expected order of calls. Time stands
 * still between those advances, so the moment at which a test moves the object, kills a tween or
 * destroys a target is exact.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/tween/tweens.h"

namespace {

class TweenTest : public testing::Test {
protected:
    // The first argument is scaled time and the second unscaled; passing the same value to both is
    // a game at normal speed.
    static void Pass(float seconds) { Tweens::Advance(seconds, seconds); }
    // The callbacks append to one shared string, so a test sees both which of them ran and in what
    // order.
    Action Note(std::string text) {
        return [this, text] { notes += text; };
    }
    // With a linear ease the share of time passed equals the share of the way covered, which keeps
    // the expected values easy to work out.
    Tween Slide(float x, float duration) { return Tweens::MoveX(object, x, duration).SetEase(Ease::Linear); }
    float X() const { return object.Position().x; }

    // Members are built in the order they are declared, so the engine exists before object is
    // created.
    Engine engine;
    SceneObject& object = SceneObject::Create("Target");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndOutlivesDeactivation) {
    const Tween tween = Tweens::MoveX(object, 10, 1).SetDelay(1).OnComplete(&object, Note("done"));
    Pass(0.5f);
    object.SetPosition({2, 7});
    object.SetActive(false);
    Pass(1);
    // The tween is 0.5 s past its delay, so halfway. It read its start as 2 when the delay ended,
    // not 0 when it was made, and the default ease has covered 0.75 of the 8 units: 2 + 6 = 8. The
    // y of 7 is left alone.
    EXPECT_EQ(object.Position(), Vec3(8, 7));
    Pass(5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(tween);
}

// The highest point of a move from 0 to 1 with a back ease, sampled every hundredth of its second.
TEST_F(TweenTest, ABackEaseSwingsPastItsEndAsFarAsItIsTold) {
    const auto peak = [this](std::optional<float> overshoot) {
        object.SetPosition({0, 0});
        Tween tween = Tweens::MoveX(object, 1, 1);
        overshoot ? tween.SetEase(Ease::OutBack, *overshoot) : tween.SetEase(Ease::OutBack);
        float highest = 0;
        // Steps 0 to 100 make 101 passes, or 1.01 s, so the tween reaches its end even if the sum
        // of the hundredths is rounded down.
        for (int step = 0; step <= 100; ++step) {
            Pass(0.01f);
            highest = std::max(highest, X());
        }
        EXPECT_FLOAT_EQ(X(), 1);
        return highest;
    };
    const float usual = peak(std::nullopt);
    const float gentle = peak(1.3f);
    EXPECT_GT(gentle, 1.05f);
    EXPECT_LT(gentle, usual - 0.02f);
    EXPECT_NEAR(usual, 1.1f, 0.01f);  // the common swing of a back ease
}

TEST_F(TweenTest, IsDroppedWithItsTargetButASequenceGoesOn) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    const Tween tween = Tweens::Scale(doomed, 2, 1).OnComplete(&object, Note("scaled"));
    Tweens::Delay(&doomed, 1, Note("delayed"));
    // The target lives on and only the owner of the callback is destroyed, so the move still
    // reaches 1 but its note is not written.
    Slide(1, 1).OnComplete(&doomed, Note("ownerless"));
    Tweens::Sequence(&object).Append(Tweens::MoveY(doomed, 1, 1)).AppendCallback(Note("sequence"));
    doomed.Destroy();
    engine.Step(0.02f);
    EXPECT_FALSE(tween);
    Pass(2);
    // The sequence belongs to the surviving object: it gets past the step whose target is gone and
    // still calls what follows.
    EXPECT_EQ(notes, "sequence");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    // Each row gives x at 1.25 s, a quarter into the second loop, and at the end. Restart begins
    // again from 0 and is at 1, Yoyo comes back from 4 and is at 3, Incremental goes on from 4 and
    // is at 5.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (auto [loop, inSecondLoop, atEnd] : cases) {
        object.SetPosition({});
        Slide(4, 1).SetLoops(2, loop);
        Pass(1.25f);
        EXPECT_EQ(X(), inSecondLoop);
        Pass(9);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, ASequenceKeepsTheSettingsOfItsSteps) {
    Tweens::Sequence(&object)
        .Append(Slide(4, 2).SpeedBased())
        .Join(Tweens::MoveY(object, 2, 1).SetDelay(1).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(Slide(2, 1).Relative().OnComplete(&object, Note("step ")))
        .OnComplete(&object, Note("all"));
    // The first step takes 2 s for its 4 units, so x is 3 at 1.5 s. The joined move waits out its
    // own delay of 1 s and is halfway to 2.
    Pass(1.5f);
    EXPECT_EQ(object.Position(), Vec3(3, 1));
    // At 3.5 s the interval from 2 to 3 s is over and the relative step is halfway from 4 to 6.
    Pass(2);
    EXPECT_EQ(object.Position(), Vec3(5, 2));
    Pass(0.5f);
    EXPECT_EQ(notes, "step all");
}

TEST_F(TweenTest, ALongFrameSkipsNoCallbackOfALoopingSequence) {
    Tweens::Sequence(&object)
        .AppendCallback(Note("("))
        .Append(Slide(4, 1))
        .Append(Slide(6, 1))
        .AppendCallback(Note(")"))
        .SetLoops(kForever);
    // One loop lasts 2 s, so this single frame crosses two whole loops and half of the first slide
    // in the third. That loop starts from 0 again, which puts x at 2.
    Pass(4.5f);
    EXPECT_EQ(notes, "()()(");
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, AYoyoSequencePlaysBackToItsStart) {
    Tweens::Sequence(&object).Append(Slide(4, 1)).Append(Slide(6, 1)).SetLoops(2, Loop::Yoyo);
    // Played backwards, the second slide returns from 6 to 4 before the first returns from 4 to 0.
    for (float expected : {2, 4, 5, 6, 5, 4, 2, 0}) {
        Pass(0.5f);
        EXPECT_EQ(X(), expected);
    }
}

TEST_F(TweenTest, KillAllInsideACallbackSparesOnlyWhatIsMadeAfterIt) {
    Tweens::Sequence(&object)
        .AppendCallback([this] {
            Tweens::KillAll();
            Tweens::Delay(&object, 0, Note("new"));
        })
        .AppendCallback(Note("rest"));
    Tweens::Delay(&object, 0, Note("old"));
    Pass(1);
    // The sequence kills itself before "rest" and kills the delay made before the callback. The
    // new delay is already due, yet it waits for the next advance.
    EXPECT_EQ(notes, "");
    Pass(1);
    EXPECT_EQ(notes, "new");
}

TEST_F(TweenTest, KillingOrCompletingByTargetLeavesDelayedCalls) {
    Tweens::Delay(&object, 1, Note("delayed"));
    const Tween killed = Slide(9, 1).OnComplete(&object, Note("killed "));
    Tweens::Kill(object);
    Pass(0.1f);
    Slide(3, 1).OnComplete(&object, Note("completed "));
    killed.Kill();  // its slot is the new tween's by now
    Tweens::MoveY(object, 1, 1).SetLoops(kForever);
    // Completing moves the finite slide to its end at 3. The endless one has no end to jump to, so
    // it just stops and y stays 0.
    Tweens::Complete(object);
    EXPECT_EQ(object.Position(), Vec3(3, 0));
    EXPECT_FALSE(Tweens::IsTweening(object));
    Pass(1);
    EXPECT_EQ(notes, "completed delayed");
}

TEST_F(TweenTest, OnlyUnscaledOnesRunInAPause) {
    Tweens::Delay(&object, 0, Note("scaled"));
    Tweens::Delay(&object, 1, Note("unscaled")).Unscaled();
    // No scaled time passes, so even a scaled delay of 0 does not fire.
    Tweens::Advance(0, 1);
    EXPECT_EQ(notes, "unscaled");
}

TEST_F(TweenTest, AFaultCostsOneCallback) {
    const int faults = Faults::Count();
    Tweens::Value(&object, 0, 1, 9, [](float) { throw std::runtime_error("expected"); });
    Tweens::Sequence(&object).AppendCallback([] { throw std::runtime_error("expected"); }).AppendCallback(Note("on"));
    Pass(1);
    Pass(1);
    // One fault comes from each tween. The value tween lasts 9 s, so it would throw again in the
    // second pass if the first throw had not ended it, while the sequence goes on to its next
    // callback.
    EXPECT_EQ(Faults::Count(), faults + 2);
    EXPECT_EQ(notes, "on");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    object.SetPosition({1, 2});
    Tweens::ShakePosition(object, 1, 0.5f);
    Tweens::PunchScale(object, {1, 1}, 1);
    Pass(0.02f);
    EXPECT_NEAR(Distance(object.Position(), {1, 2}), 0.45f, 0.06f);
    EXPECT_NEAR(object.LocalScale().x, 1.9f, 0.11f);
    Pass(1);
    // The return must be exact, not just near, or repeated shakes and punches would make an object
    // drift.
    EXPECT_EQ(object.Position(), Vec3(1, 2));
    EXPECT_EQ(object.LocalScale(), Vec3::All(1));
}

TEST_F(TweenTest, RotatesTheShorterWayUnlessToldOtherwise) {
    // Turning to 300 degrees the shorter way is a turn of -60, so halfway is -30; going the full
    // way round, halfway is 150.
    for (auto [turn, halfway] : {std::pair(Tweens::Turn::Shortest, -30), std::pair(Tweens::Turn::Beyond360, 150)}) {
        object.SetAngle(0);
        const Tween tween = Tweens::Rotate(object, {0, 0, 300}, 1, turn).SetEase(Ease::Linear);
        Pass(0.5f);
        EXPECT_NEAR(object.Angle(), halfway, 0.01f);
        // Left alive, this tween would go on turning the same object during the next case.
        tween.Kill();
    }
}

}  // namespace
