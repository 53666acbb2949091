/*
 * These tests pin down the edge cases of the math helpers: rounding, text, damping, rotations,
 * random draws, colours, curves and splines. Each calls the helpers directly, without an engine.
 * Expected values are mostly exact, with tolerances where floating-point error builds up.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/math/curve.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/math/spline.h"

namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3e10, INT_MAX}, {-3e10, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(TruncateToInt64(1e19), INT64_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Numbers, PrintSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.1f + 0.2f, "0.3"}, {100, "100"}, {1 / 3.0f, "0.3333333"}, {-0.0f, "0"}, {1234567, "1234567"}};
    for (auto [value, text] : cases) EXPECT_EQ(ToText(value), text);
}

TEST(Numbers, SmoothDampSurvivesAPauseAndNeverOvershoots) {
    float value = 0, velocity = 50;
    // With no time elapsed the velocity has to survive, and a zero smoothing time must not lead to
    // a division by zero.
    EXPECT_EQ(SmoothDamp(value, 1, velocity, 0, 0), 0);
    EXPECT_EQ(velocity, 50);
    for (int frame = 0; frame < 120; ++frame) {
        // The starting velocity of 50 would carry the value past 1 within a few frames if it were
        // not stopped at the target.
        value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Rotations, AnglesAndLookDirectionsComeBack) {
    // Angles come back within 0 to 360, so 335 does not turn into -25. At x = 90 the y and z turns
    // share an axis, and the answer with z = 0 is expected.
    for (Vec3 angles : {Vec3(0, 0, 0), Vec3(0, 0, 270), Vec3(0, 335, 10), Vec3(20, 140, 200), Vec3(90, 30, 0)}) {
        EXPECT_LT(Distance(EulerAngles(RotationFromEuler(angles)), angles), 0.01f) << angles.y << ", " << angles.z;
    }
    for (Vec3 direction : {kUp, kDown, kLeft, Vec3(0.6f, -0.8f)}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
        EXPECT_LT(Distance(UpTowards(direction) * kUp, direction), 1e-5f);
    }
    // The short way from 10 to 300 is 70 degrees backwards, so a step of 30 ends at -20, read as
    // 340.
    EXPECT_NEAR(EulerAngles(RotateTowards(RotationZ(10), RotationZ(300), 30)).z, 340, 0.01f);
}

TEST(RandomGenerator, DrawsKeepToTheirRangesInEitherOrder) {
    RandomGenerator random(7);
    std::set<int> rising, falling;
    for (int draw = 0; draw < 200; ++draw) {
        rising.insert(random.Int(-1, 2));
        // The first bound is included and the second is not, whichever is larger: this draws 2, 1
        // or 0.
        falling.insert(random.Int(2, -1));
        ASSERT_NEAR(random.Range(5, 3), 4, 1);
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    EXPECT_EQ(falling, (std::set{0, 1, 2}));
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(Color, ParsesAndSurvivesHsv) {
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(Color::Parse("#35E6FF00"), Color::Hex(0x35E6FF, 0));
    EXPECT_EQ(Color::Parse("Red"), Color::Hex(0xFF0000));
    // "#-12" has a valid length, but a sign is not a hex digit.
    for (const char* text : {"", "#", "#12345", "#12345G", "#-12", "nocolour"})
        EXPECT_FALSE(Color::Parse(text)) << text;
    // The grey has no saturation and so no hue of its own, yet must still return unchanged.
    for (std::string hex : {"FF3DA6", "4DFF9A", "A66BFF", "808080"}) {
        EXPECT_EQ(Color::FromHsv(Color::Parse("#" + hex)->ToHsv()).ToHex(), hex);
    }
}

TEST(Curve, ClampsOutsideItsKeys) {
    // Two keys at time 2 make a jump: the curve climbs to 20, then falls from 40, giving 20 at
    // time 3.
    const Curve curve{{1, 10}, {2, 20}, {2, 40}, {4, 0}};
    const std::pair<float, float> cases[] = {{-5, 10}, {1.5f, 15}, {3, 20}, {9, 0}};
    for (auto [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(Spline, IsMeasuredByDistance) {
    // The repeated corner adds a piece of zero length, which must not upset distances or
    // directions. The total is 4.
    const Spline corner = Spline::Straight({{0, 0}, {3, 0}, {3, 0}, {3, 1}});
    EXPECT_EQ(corner.PointAt(3.5f), Vec3(3, 0.5f));
    EXPECT_EQ(corner.PointAt(-1), Vec3(0, 0));
    EXPECT_EQ(corner.DirectionAt(99), kUp);
    // Sampling runs backwards from 4 to 1 in steps of 2: distances 4, 2 and finally 1, as the end
    // is included.
    EXPECT_EQ(corner.Sample(4, 1, 2), (std::vector<Vec3>{{3, 1}, {2, 0}, {1, 0}}));

    const Spline ring({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, true);
    EXPECT_LT(Distance(ring.PointAt(ring.Length() * 0.75f), {0, -1}), 1e-3f);
    EXPECT_EQ(ring.PointAt(ring.Length()), Vec3(1, 0));
}

}  // namespace
