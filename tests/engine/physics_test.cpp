/*
 * Runs small scenes through the physics in fixed steps and checks what the colliders were told,
 * where the bodies ended up and what the queries find. Objects made by the fixture's helpers carry
 * a log that turns their contacts into one string, such as "+shot-shot". Reading the log empties
 * it, so an expectation covers just the time since the last reading. Steps go to the physics
 * alone, except where a test needs the rest of a frame. The order in which objects are made
 * matters too, as when two balls are equally near.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"

namespace {

constexpr Layer kBall{1}, kShot{2}, kWall{3};

// Writes down its contacts: "+name" for an enter, "-name" for an exit, "!name" for a collision.
class ContactLog : public Component {
public:
    std::string Take() { return std::exchange(text, ""); }

    // Runs inside the enter callback, after the name is noted, so that a test can change objects
    // while contacts are still being told.
    Action onEnter;
    Vec2 lastNormal;

private:
    void OnTriggerEnter(Collider& other) override {
        text += "+" + other.Object().name;
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { text += "-" + other.Object().name; }
    void OnCollisionEnter(const Collision& collision) override {
        text += "!" + collision.other.Object().name;
        lastNormal = collision.normal;
    }

    std::string text;
};

// Listens to enters alone, so its exits reach the version that tells the physics it doesn't listen to them.
class EnterCount : public Component {
public:
    int enters = 0;

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++enters; }
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        // Neither call pairs a layer with itself, so balls pass through balls and shots through
        // shots. Several tests rely on this when they put many of a kind in one place.
        Physics::SetContact(kBall, {kShot, kWall});
        Physics::SetContact(kShot, kWall);
    }

    // Shots are triggers.
    template <class Kind>
    static Kind& Make(std::string name, Layer layer, Vec3 position = {}) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(layer);
        object.SetPosition(position);
        object.Add<ContactLog>();
        // The layer alone decides here whether a collider is a trigger; a test that wants a solid
        // on the shots' layer has to clear the flag afterwards.
        return object.Add<Kind>([&](Kind& collider) { collider.isTrigger = layer == kShot; });
    }

    static SceneObject& Circle(std::string name, Layer layer, Vec3 position = {}, float radius = 0.5f) {
        auto& circle = Make<CircleCollider>(std::move(name), layer, position);
        circle.SetRadius(radius);
        return circle.Object();
    }

    // Gravity is off, so the body keeps the velocity that it is given until something stops or
    // turns it.
    static Body& Launch(SceneObject& object, Vec2 velocity) {
        Body& body = object.Add<Body>();
        body.gravityScale = 0;
        body.velocity = velocity;
        return body;
    }

    // Advances the physics but runs no engine frame, so work left to a frame's end, such as the
    // removal of a component, does not happen here.
    static void Step(int count = 1) {
        for (int step = 0; step < count; ++step) Physics::Step(Time::kFixedStep);
    }

    static std::string Heard(const SceneObject& object) { return object.Get<ContactLog>()->Take(); }

    // As a member it is built before the constructor's body runs, which sets the contacts on it.
    // Each test gets a new one.
    Engine engine;
};

TEST_F(PhysicsTest, KinematicAndHandMovedCollidersMeetOnceAndAgainWhenReenabled) {
    SceneObject& ball = Circle("ball", kBall, {-3, 0});
    Launch(ball, {3, 0}).type = BodyType::Kinematic;
    SceneObject& shot = Circle("shot", kShot, {0, 4});
    Circle("otherShot", kShot);
    Step(10);
    // After 10 steps of 1/60 s at speed 3 the ball is at x = -2.5, so the shot now overlaps it:
    // 0.5 apart, with radii that add up to 1. At the end of the next 10 steps the ball is at -2,
    // still out of reach of the other shot at 0.
    shot.SetPosition({-2, 0});
    Step(10);
    EXPECT_EQ(Heard(ball), "+shot");
    EXPECT_EQ(Heard(shot), "+ball");

    // Both calls fall between two steps, yet they count as a parting and a new meeting. The shot,
    // which was itself switched off, hears only the new enter.
    shot.SetActive(false);
    shot.SetActive(true);
    Step();
    EXPECT_EQ(Heard(ball), "-shot+shot");
    EXPECT_EQ(Heard(shot), "+ball");

    // A body that is not simulated takes its collider out of all contact, so both sides hear one
    // exit, though they still overlap.
    ball.Get<Body>()->simulated = false;
    Step(60);
    EXPECT_EQ(Heard(shot), "-ball");
    EXPECT_EQ(Heard(ball), "-shot");
}

TEST_F(PhysicsTest, AClassThatIgnoresOneKindOfContactStillHearsTheOthers) {
    SceneObject& ball = Circle("ball", kBall);
    const EnterCount& count = ball.Add<EnterCount>();
    SceneObject& shot = Circle("shot", kShot);
    // The shot is on in three of the five steps, which makes three enters with two exits between
    // them. The exits must not disturb the component that handles enters alone.
    for (const bool active : {true, false, true, false, true}) {
        shot.SetActive(active);
        Step();
    }
    EXPECT_EQ(count.enters, 3);
    EXPECT_EQ(Heard(ball), "+shot-shot+shot-shot+shot");
}

TEST_F(PhysicsTest, AShotThatIsSpentOrReusedHitsNoSecondBall) {
    SceneObject& shot = Circle("shot", kShot);
    SceneObject &first = Circle("first", kBall), &second = Circle("second", kBall);
    // The shot overlaps both balls when the step begins. Its first contact switches it off and on
    // and moves it away, after which the second ball must hear nothing, even though the shot is
    // active again.
    shot.Get<ContactLog>()->onEnter = [&] {
        shot.SetActive(false);
        shot.SetActive(true);
        shot.SetPosition({0, -4});
    };
    Step();
    EXPECT_EQ(Heard(shot), "+first");
    EXPECT_EQ(Heard(first), "+shot");
    EXPECT_EQ(Heard(second), "");
}

TEST_F(PhysicsTest, ABodyHearsOfTheCollidersBelowItButTheyDoNotMeetEachOther) {
    SceneObject& boss = Circle("boss", kBall);
    Launch(boss, {});
    // The arm reaches from 0.3 to 1.3, so it overlaps both the boss, which ends at 0.5, and the
    // ball, which begins at 1. The boss doesn't touch the ball itself and hears of it only through
    // its body.
    SceneObject& arm = Circle("arm", kShot, {0.8f, 0});
    arm.SetParent(boss);
    Circle("ball", kBall, {1.5f, 0});
    // Shots and walls do meet by their layers, but this wall's own mask names balls alone, so the
    // arm passes it.
    Circle("ignored", kWall, {1.5f, 0}).Get<Collider>()->touches = kBall;
    Step();
    EXPECT_EQ(Heard(arm), "+ball");
    EXPECT_EQ(Heard(boss), "+ball");

    // Without the body they are two things, which meet.
    boss.Get<Body>()->Remove();
    // A removed component stays until the end of the frame, so it takes a second frame to find the
    // two without the body.
    for (int frame = 0; frame < 2; ++frame) engine.Step(Time::kFixedStep);
    EXPECT_EQ(Heard(arm), "+boss");
    EXPECT_EQ(Heard(boss), "+arm");
}

TEST_F(PhysicsTest, FastShotsHitLinesAndSmallBallsButJumpsDoNot) {
    auto& line = Make<EdgeCollider>("line", kWall, {0, 3});
    line.SetPoints({{-2, 0}, {2, 0}});
    Circle("ball", kBall, {0, 1}, 0.1f);
    // At speed 30 a shot covers 0.5 in a step, while it overlaps the ball over a stretch of only 2
    // * (0.06 + 0.1) = 0.32. Looking only at where steps end could miss it. The five starts shift
    // those places across the whole stride.
    for (float start : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
        SceneObject& shot = Circle("shot", kShot, {0, -start}, 0.06f);
        Launch(shot, {0, 30});
        Step(10);
        EXPECT_EQ(Heard(shot), "+ball-ball+line-line") << start;
        // The shot is past the line by now, so the jump back crosses the line and the ball again.
        // The next step ends at y = -0.5, short of both, and nothing may be heard.
        shot.SetPosition({0, -1});
        Step();
        EXPECT_EQ(Heard(shot), "");
        shot.SetActive(false);
    }
}

TEST_F(PhysicsTest, AConcaveOutlineKeepsItsHollowUnderAnyScale) {
    auto& cup = Make<PolygonCollider>("cup", kBall);
    // A U shape whose hollow spans x from -1 to 1 above y = 1; the last point lies on the straight
    // bottom side. Under the holder's scale the hollow reaches from -2 to 2 and the right rim from
    // 2 to 4. A flip of -1 also reverses the direction in which the outline runs.
    cup.SetPoints({{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}, {0, 0}});
    SceneObject& holder = SceneObject::Create("holder");
    cup.Object().SetParent(holder);
    Launch(cup.Object(), {});
    for (float flip : {1, -1}) {
        holder.SetLocalScale({2, flip, 1});
        SceneObject &inHollow = Circle("", kShot, {0, 2 * flip}), &inRim = Circle("", kShot, {3, 2 * flip});
        Step();
        EXPECT_EQ(Heard(inHollow), "");
        EXPECT_EQ(Heard(inRim), "+cup");
        EXPECT_TRUE(cup.Contains({-3, 2 * flip}));
        // The floor of the hollow is 1 away and its walls are 2 away, so the nearest point is on
        // the floor.
        EXPECT_EQ(cup.ClosestPoint({0, 2 * flip}), Vec2(0, flip));
    }
}

TEST_F(PhysicsTest, WhatHasNoSizeOrNoPlaceMeetsNothingUntilItHas) {
    SceneObject& shot = Circle("shot", kShot);
    SceneObject &box = Make<BoxCollider>("box", kBall).Object(), &circle = Circle("circle", kBall);
    Launch(box, {});
    // Three points on one line enclose no area, and the edge below has no length. Like the object
    // at NAN, they must stay silent in both halves of the test.
    Make<PolygonCollider>("flat", kBall).SetPoints({{0, 0}, {1, 1}, {2, 2}});
    Make<EdgeCollider>("dot", kBall).SetPoints({{0, 0}, {0, 0}});
    Launch(Circle("lost", kBall, {NAN, 0}), {NAN, 0});
    box.SetLocalScale({0, 1, 1});
    circle.SetLocalScale(0);
    Step();
    EXPECT_EQ(Heard(shot), "");

    // A tiny size is still a size, and a negative scale mirrors the circle without emptying it.
    box.SetLocalScale(0.001f);
    circle.SetLocalScale(-1);
    Step();
    EXPECT_EQ(Heard(shot), "+box+circle");
}

TEST_F(PhysicsTest, BallsBounceFullyOffAnEdgeAtAnySpeedAndPassEachOther) {
    Make<EdgeCollider>("wall", kWall, {1, 0}).SetPoints({{0, -50}, {0, 50}});
    SceneObject& bystander = Circle("bystander", kBall, {0.4f, 0});
    Launch(bystander, {});
    // The gap to the wall is 0.2. The slowest ball needs about 60 of the 90 steps to cross it,
    // while the fastest would cover 0.67 in one step. None may lose speed in the bounce, nor push
    // the bystander that it overlaps.
    for (float speed : {0.2f, 3.0f, 40.0f}) {
        SceneObject& ball = Circle("ball", kBall, {0.3f, 0});
        ball.Get<Collider>()->bounciness = 1;
        const Body& body = Launch(ball, {speed, 1});
        for (int step = 0; step < 90; ++step) {
            ball.SetLocalScale(step % 2 == 0 ? 1 : 0.99f);  // as when it is being hit
            Step();
        }
        EXPECT_NEAR(body.velocity.x, -speed, 1e-3f);
        EXPECT_NEAR(body.velocity.y, 1, 1e-3f);
        EXPECT_TRUE(Heard(ball).starts_with("!wall"));
        EXPECT_NEAR(ball.Get<ContactLog>()->lastNormal.x, -1, 1e-3f);
        ball.SetActive(false);
        // Switching the object off clears its body's velocity, so it would not fly on when enabled
        // again.
        EXPECT_EQ(body.velocity, Vec2());
    }
    EXPECT_EQ(bystander.Position(), Vec3(0.4f, 0));
}

// Fast pucks that turn solid only after they are enabled, each about to meet the wall: one on a layer of triggers alone
// must be stopped as soon as one on a layer of solids.
TEST_F(PhysicsTest, ASolidOnALayerOfTriggersMeetsWhatASolidAmongSolidsMeets) {
    Make<EdgeCollider>("wall", kWall, {1, 0}).SetPoints({{0, -50}, {0, 50}});
    Circle("ball", kBall, {-5, 5});
    Circle("shot", kShot, {-5, -5});
    Step();
    std::vector<SceneObject*> pucks;
    for (Layer layer : {kBall, kShot}) {
        // The pucks' layers do meet each other, so the two are kept 10 apart and each has only the
        // wall to run into.
        SceneObject& puck = Circle("puck", layer, {0.45f, layer == kBall ? 0.0f : 10.0f});
        puck.Get<Collider>()->isTrigger = false;
        Launch(puck, {60, 0});
        pucks.push_back(&puck);
    }
    Step();
    // A puck covers 1 in a step, so without the wall it would stand at 1.45.
    EXPECT_LT(pucks[0]->Position().x, 1);
    EXPECT_EQ(pucks[1]->Position().x, pucks[0]->Position().x);
}

TEST_F(PhysicsTest, BodiesMoveAlikeWithAndWithoutAShape) {
    for (SceneObject* object : {&SceneObject::Create("shard"), &Circle("ball", kBall)}) {
        Body& body = object->Add<Body>();
        body.mass = 2;
        body.gravityScale = -1;
        body.angularDamping = 0;
        body.angularVelocity = 90;
        // The two forces add up to 120, which on a mass of 2 gives an acceleration of 60. They act
        // for one step of 1/60 s and leave a speed of 1, so x grows by 1 over the 60 steps.
        body.AddForce({60, 0});
        body.AddForce({60, 0});
        Step(30);
        object->Move({10, 0, 1});
        Step(30);
        // Velocity changes before position in each step, so 60 steps of gravity g lift the body by
        // g * (1 + 2 + ... + 60) / 3600. For 9.81 that is 4.987, not the 4.905 of the exact curve.
        EXPECT_LT(Distance(object->Position(), {11, 4.987f, 1}), 0.01f) << object->name;
        EXPECT_NEAR(object->Angle(), 90, 0.01f);

        body.freezePosition = true;
        Step(30);
        EXPECT_NEAR(object->Position().y, 4.987f, 0.01f);
    }
}

TEST_F(PhysicsTest, QueriesSeeThisFramesChanges) {
    SceneObject& holder = SceneObject::Create("holder");
    SceneObject& shot = Circle("shot", kShot);
    shot.SetParent(holder);
    for (float x : {0, 5, 10}) {
        holder.SetPosition({x, 0});
        // No step is taken in this test: a query has to see the parent's move by itself. The point
        // in the next line is 0.57 from the centre, outside the circle but inside its bounding
        // square.
        EXPECT_EQ(Physics::OverlapPoint({x, 0.4f}, kShot).size(), 1u) << x;
        EXPECT_TRUE(Physics::OverlapPoint({x + 0.4f, 0.4f}).empty());
    }
    shot.SetLayer(kBall);
    EXPECT_TRUE(Physics::OverlapCircle({9, 0}, 0.6f, kShot).empty());
    // Turned by 45 degrees the thin box runs through (10, 0), where the ball is. Turned the other
    // way it passes 1.41 from the ball's centre, well beyond its radius.
    EXPECT_EQ(Physics::OverlapBox({9, -1}, {3, 0.1f}, 45, kBall).size(), 1u);
    EXPECT_TRUE(Physics::OverlapBox({9, -1}, {3, 0.1f}, -45, kBall).empty());
    shot.Get<Collider>()->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapPoint({10, 0}).empty());
}

TEST_F(PhysicsTest, CastsReportTheNearestFirst) {
    Make<EdgeCollider>("line", kWall, {0, 6}).SetPoints({{-1, 0}, {1, 0}});
    Make<BoxCollider>("box", kBall, {0, 4});
    Circle("aside", kBall, {0.8f, 2});
    Circle("around", kShot);

    std::string names;
    // The direction has a length of 3, but distances come back in world units. The circle around
    // the start counts as hit at 0.
    for (const RayHit& hit : Physics::RaycastAll({}, {0, 3}, INFINITY)) {
        names += hit.collider->Object().name + " " + ToText(hit.distance) + ", ";
    }
    EXPECT_EQ(names, "around 0, box 3.5, line 6, ");
    EXPECT_FALSE(Physics::Raycast({}, {0, 1}, 3.4f, kBall));

    // The moving circle touches the one at (0.8, 2) when their centres are 1 apart: 0.8 across and
    // 0.6 up, so at y = 1.4. The point lies midway between the centres, and the normal leads from
    // what was hit towards the caster.
    const RayHit hit = Physics::CircleCast({}, 0.5f, {0, 1}, 9, kBall).value();
    EXPECT_NEAR(hit.distance, 1.4f, 1e-3f);
    EXPECT_LT(Distance(hit.point, {0.4f, 1.7f}), 1e-3f);
    EXPECT_LT(Distance(hit.normal, {-0.8f, -0.6f}), 1e-3f);
}

// Measured from the objects, not the shapes; of two as near, the one made first.
TEST_F(PhysicsTest, TheNearestInACircleIsTheClosestObjectThatTouchesItAndIsAccepted) {
    SceneObject& holder = SceneObject::Create("holder");
    Circle("far", kBall, {3, 0}).SetParent(holder);
    Circle("twin", kBall, {0, 2});
    Circle("second twin", kBall, {0, -2});
    Circle("shot", kShot, {0, 1});
    Circle("wide", kBall, {-4.5f, 0}, 2);  // its edge reaches into the circle
    Circle("outside", kBall, {0, 4.2f}, 0.1f);
    Circle("grazing", kBall, {0, -4.25f}, 0.25f);  // meets the circle at one point

    const auto nearest = [](float radius, const std::function<bool(Collider&)>& accept) {
        const Ref<Collider> found = Physics::NearestInCircle({}, radius, kBall, {}, accept);
        return found ? found->Object().name : "none";
    };
    const auto all = [](Collider&) { return true; };
    const auto noTwin = [](Collider& collider) { return collider.Object().name.find("twin") == std::string::npos; };
    EXPECT_EQ(nearest(4, all), "twin");
    EXPECT_EQ(nearest(4, noTwin), "far");
    EXPECT_EQ(nearest(3, [](Collider& collider) { return collider.Object().name == "wide"; }), "wide");
    // The shot's object is exactly 1 away, but its layer is not asked for, and the twins' edges
    // come no nearer than 1.5.
    EXPECT_EQ(nearest(1, all), "none");
    EXPECT_EQ(nearest(4, [](Collider& collider) { return collider.Object().name == "outside"; }), "none");
    EXPECT_EQ(nearest(4, [](Collider& collider) { return collider.Object().name == "grazing"; }), "grazing");

    // Where the objects stand now, though only a parent moved.
    holder.SetPosition({-2.5f, 0});
    EXPECT_EQ(nearest(4, all), "far");
}

// The same answer as a walk over the list that OverlapCircle gives, on a lattice where many stand equally near, over
// two layers, with shapes set off from their objects, and while some move between the searches.
TEST_F(PhysicsTest, TheNearestInACircleAgreesWithAWalkOverTheOverlaps) {
    // A fixed seed makes each run search the same scenes, so a failing search number can be found
    // again.
    RandomGenerator random(3);
    std::vector<SceneObject*> balls;
    for (int index = 0; index < 120; ++index) {
        const Layer layer = index % 3 == 0 ? kWall : kBall;
        // Whole coordinates put many balls at equal distances from a search point, which tests how
        // ties are settled.
        const Vec3 position(std::round(random.Range(-5, 5)), std::round(random.Range(-8, 8)), 0);
        SceneObject& ball = Circle("ball " + std::to_string(index), layer, position, random.Range(0.1f, 0.6f));
        if (index % 7 == 0) ball.Get<CircleCollider>()->SetOffset({random.Range(-2, 2), 0});
        balls.push_back(&ball);
    }
    auto walk = [](Vec2 center, float radius, LayerMask mask, Vec3 from, auto accept) {
        Ref<Collider> nearest;
        float nearestDistance = INFINITY;
        for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius, mask)) {
            const float distance = SquaredLength(collider->Position() - from);
            // The strict comparison keeps the earlier of two equally near, so the order of the
            // overlaps settles ties.
            if (distance < nearestDistance && accept(*collider)) {
                nearest = collider;
                nearestDistance = distance;
            }
        }
        return nearest;
    };
    for (int search = 0; search < 400; ++search) {
        if (search % 50 == 0) random.Pick(balls)->SetPosition({random.Range(-5, 5), random.Range(-8, 8)});
        const Vec3 from(std::round(random.Range(-6, 6)) * 0.5f, std::round(random.Range(-9, 9)) * 0.5f, 0);
        const Vec2 center = search % 2 ? from.Flat() : Vec2(random.Range(-5, 5), random.Range(-8, 8));
        const float radius = random.Range(0, 6);
        const LayerMask mask = search % 3 ? LayerMask(kBall) : LayerMask({kBall, kWall});
        const bool picky = random.Int(0, 2) == 1;
        // "ball " has five letters, so an odd length means a number of two digits: "ball 12" is
        // accepted, "ball 5" and "ball 100" are not.
        auto accept = [&](Collider& collider) { return !picky || collider.Object().name.size() % 2 == 1; };
        const auto name = [](const Ref<Collider>& found) { return found ? found->Object().name : "none"; };
        ASSERT_EQ(name(Physics::NearestInCircle(center, radius, mask, from, accept)),
                  name(walk(center, radius, mask, from, accept)))
            << "search " << search;
    }
}

}  // namespace
