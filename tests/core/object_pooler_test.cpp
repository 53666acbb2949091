/*
 * Exercises an object pool through one fixture that owns the engine and two small pools. Objects
 * are spawned and returned by hand or by their own timers, and identity checks show which member
 * comes out next. Time moves in fixed steps, thirty of which make half a second, so timer tests
 * count frames. The last tests play bursts through a shared copy and read the drawn quads to see
 * where the sparks are.
 */
#include "core/pool/object_pooler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/pool/pool_timers.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/quad_recorder.h"

namespace {

class PoolTest : public testing::Test {
protected:
    PoolTest() {
        pooler.AddPool("Rock", rock, 3);
        pooler.AddPool("Spark", Template{"Spark", BuildSpark}, 1);
    }
    // Makes every test on this fixture also fail if any fault was counted during it.
    ~PoolTest() override { EXPECT_EQ(Faults::Count(), 0); }

    static void BuildSpark(SceneObject& object) {
        auto& timer = object.Add<ParticleDestroy>();
        timer.dieTime = 0.5f;
        timer.particleName = "Spark";
    }

    // Dereferences the result, so the tag must name a known pool; an unknown one yields an empty
    // reference.
    SceneObject& Spawn(const char* tag) { return *pooler.SpawnFromPool(tag, {}); }
    void Step(int frames) {
        while (frames-- > 0) engine.Step(Time::kFixedStep);
    }

    Engine engine;
    ObjectPooler& pooler = *ObjectPooler::Instance();
    Template rock{"RockTemplate", [](SceneObject&) {}};
};

TEST_F(PoolTest, HandsOutTheOldestFreeMemberAndGrowsOnlyWhenAllAreOut) {
    SceneObject& first = *pooler.SpawnFromPool(rock, {1, 2}, RotationZ(90));  // before the pooler has started
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.Position().Flat(), Vec2(1, 2));
    EXPECT_NEAR(first.Angle(), 90, 0.01f);
    Step(1);

    Spawn("Rock");
    SceneObject& third = Spawn("Rock");
    // All three prepared members are out, so a fourth is made rather than one in use being taken
    // back.
    EXPECT_EQ(Spawn("Rock").name, "Rock_4");

    // Tied to this one life and not to the object: it must stay ended even after the same object
    // is handed out again.
    Lifetime firstLife(first);
    pooler.ReturnToPool("Rock", first);
    pooler.ReturnToPool("Rock", third);
    EXPECT_FALSE(third.ActiveSelf());
    EXPECT_EQ(&Spawn("Rock"), &first);
    EXPECT_EQ(&Spawn("Rock"), &third);
    EXPECT_FALSE(firstLife);
}

TEST_F(PoolTest, HandsOutTheOldestFreeMemberOfALargePool) {
    std::vector<SceneObject*> rocks;
    for (int index = 0; index < 150; ++index) rocks.push_back(&Spawn("Rock"));
    // Returned in mixed order, yet they come back as 3, 64, 70: age means the place in the pool,
    // not the time of return. Member 1, returned last of all, still comes before 140.
    for (int index : {140, 70, 3, 64}) pooler.ReturnToPool("Rock", *rocks[index]);
    for (int index : {3, 64, 70}) EXPECT_EQ(&Spawn("Rock"), rocks[index]);
    pooler.ReturnToPool("Rock", *rocks[1]);
    EXPECT_EQ(&Spawn("Rock"), rocks[1]);
    EXPECT_EQ(&Spawn("Rock"), rocks[140]);
    EXPECT_EQ(Spawn("Rock").name, "Rock_151");
}

TEST_F(PoolTest, NeverHandsOneObjectOutTwice) {
    SceneObject& object = Spawn("Rock");
    pooler.ReturnToPool("Rock", object);
    // The second return must not make the object free twice, or two callers would share it.
    pooler.ReturnToPool("Rock", object);
    EXPECT_EQ(&Spawn("Rock"), &object);
    EXPECT_NE(&Spawn("Rock"), &object);

    Spawn("Spark");
    // A Rock member sent to the Spark pool becomes available there. Both pools then know it, so
    // being out through one must keep the other from handing it out.
    pooler.ReturnToPool("Spark", object);
    EXPECT_EQ(&Spawn("Spark"), &object);
    EXPECT_NE(&Spawn("Rock"), &object);

    pooler.ReturnToPool("Spark", object);
    EXPECT_EQ(&Spawn("Rock"), &object);
    EXPECT_NE(&Spawn("Spark"), &object);
}

TEST_F(PoolTest, CopesWithUnknownTagsAndDestroyedMembers) {
    EXPECT_FALSE(pooler.SpawnFromPool("Nothing", {}));

    Ref<SceneObject> object = Spawn("Rock");
    pooler.ReturnToPool("Rock", *object);
    // Returning to a tag without a pool destroys the object; the step lets that take effect. The
    // Rock pool then fills the gap under the old name.
    pooler.ReturnToPool("Nothing", *object);
    Step(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(Spawn("Rock").name, "Rock_1");
}

TEST_F(PoolTest, TimersStartAfreshWithEachLife) {
    SceneObject& spark = Spawn("Spark");
    Step(20);
    pooler.ReturnToPool("Spark", spark);
    ASSERT_EQ(&Spawn("Spark"), &spark);
    // 20 + 25 steps exceed the thirty of the timer, but only 25 belong to this life, so the spark
    // must still be out. Ten more make 35, and it has gone back by itself.
    Step(25);
    EXPECT_TRUE(spark.ActiveSelf());
    Step(10);
    EXPECT_EQ(&Spawn("Spark"), &spark);

    SceneObject& flash = Spawn("Rock");
    flash.Add<AutoDeactivate>([](AutoDeactivate& timer) { timer.lifeTime = 0.1f; });
    Step(10);
    EXPECT_FALSE(flash.ActiveSelf());
    // This timer only switches the object off and does not return it, so the pool still counts it
    // as out.
    EXPECT_NE(&Spawn("Rock"), &flash);
}

// Looks at two sparks when its own wait, begun between theirs, ends.
class SparkWatcher : public Component {
public:
    Ref<SceneObject> first;
    Ref<SceneObject> second;
    bool firstOut = false;
    bool secondOut = false;

    void Watch() { Start(LookLater()); }

private:
    // Reads both states at the moment its wait ends, because by the end of the step both sparks
    // are off and their order could no longer be told.
    Routine LookLater() {
        co_await Seconds(0.5f);
        firstOut = first->ActiveSelf();
        secondOut = second->ActiveSelf();
    }
};

TEST_F(PoolTest, TimersOfOneFrameGoBackTogetherInTheOrderTheyBeganUnlessSwitchedOffSince) {
    pooler.AddPool("Flash", Template{"Flash", BuildSpark}, 4);
    SceneObject& first = *pooler.SpawnFromPool("Flash", {});
    SceneObject& early = *pooler.SpawnFromPool("Flash", {});
    SceneObject& last = *pooler.SpawnFromPool("Flash", {});
    auto& watcher = SceneObject::Create("Watcher").Add<SparkWatcher>();
    watcher.Watch();  // between the timers of `last` and of the next one
    SceneObject& after = *pooler.SpawnFromPool("Flash", {});
    watcher.first = last;
    watcher.second = after;

    Step(10);
    // Switching off at frame 10 must cancel the running timer. Were it kept, it would end at frame
    // 30 and take away the life that begins at frame 15.
    early.SetActive(false);
    Step(5);
    pooler.ReturnToPool("Flash", early);
    ASSERT_EQ(pooler.SpawnFromPool("Flash", {}).Get(), &early);  // a fresh time
    Step(14);
    for (SceneObject* flash : {&first, &early, &last, &after}) EXPECT_TRUE(flash->ActiveSelf()) << flash->name;

    Step(1);  // half a second since the first three began
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(last.ActiveSelf());
    EXPECT_FALSE(after.ActiveSelf());
    // `last` began its timer before the watcher's wait, so it was already off when the watcher
    // looked.
    EXPECT_FALSE(watcher.firstOut);
    EXPECT_TRUE(watcher.secondOut);  // its timer began after the watcher's wait, and so ends after it
    EXPECT_TRUE(early.ActiveSelf());
    // The life begun at frame 15 ends at frame 45: these steps reach 44, and the next one ends it.
    Step(14);
    EXPECT_TRUE(early.ActiveSelf());
    Step(1);
    EXPECT_FALSE(early.ActiveSelf());
}

// A spark as the field's hits make it: a timer, and a burst on a child.
void BuildHit(SceneObject& object) {
    auto& timer = object.Add<ParticleDestroy>();
    timer.dieTime = 0.3f;
    timer.particleName = "Hit";
    SceneObject& child = SceneObject::Create("Sparks", object);
    // The sparks live a second, longer than the 0.3 second timer, so a copy obeying its timer
    // would cut them short. Each burst draws two quads at one point.
    child.Add<ParticleSystem>([](ParticleSystem& system) { system.settings = {.burst = 2, .lifetime = {1, 1}}; });
}

// Gathers the centre of every quad drawn by the particle systems found, so a burst of two shows up
// as the same point twice.
std::vector<Vec2> SparksDrawn() {
    std::vector<Vec2> centres;
    for (const Ref<ParticleSystem>& system : Scenes::FindAll<ParticleSystem>()) {
        for (const Bounds& quad : QuadRecorder::QuadsOf(*system)) centres.push_back(quad.Center());
    }
    return centres;
}

TEST_F(PoolTest, OneCopyShowsEveryBurstOfAnEffectMadeOnlyOfBursts) {
    const Template hit{"Hit", BuildHit};
    pooler.AddPool("Hit", hit, 2);
    Step(1);
    pooler.PlayBurst(hit, {1, 0});
    Step(1);
    pooler.PlayBurst(hit, {-1, 2});
    pooler.PlayBurst("Hit", {0, 3});
    Step(30);  // past the copies' timer

    // Three bursts, asked for by template and by tag, share one system, and the thirty steps have
    // not sent it back.
    EXPECT_EQ(Count(Scenes::FindAll<ParticleSystem>()), 1);
    EXPECT_THAT(SparksDrawn(), testing::UnorderedElementsAre(Vec2(1, 0), Vec2(1, 0), Vec2(-1, 2), Vec2(-1, 2),
                                                             Vec2(0, 3), Vec2(0, 3)));
    // Sending it back, as one would a spark, ends its bursts but keeps it out.
    Ref<SceneObject> copy = Scenes::Find<ParticleSystem>()->Object().Parent();
    pooler.ReturnToPool("Hit", *copy);
    EXPECT_TRUE(SparksDrawn().empty());
    EXPECT_TRUE(copy->ActiveSelf());
    pooler.PlayBurst(hit, {1, 1});
    EXPECT_THAT(SparksDrawn(), testing::ElementsAre(Vec2(1, 1), Vec2(1, 1)));
    // The shared copy still counts as out, so an ordinary spawn must get another member.
    EXPECT_NE(&Spawn("Hit"), copy.Get());
    // Longer than the sixty steps a spark lives.
    Step(70);
    EXPECT_TRUE(SparksDrawn().empty());

    // Switched off from outside, it comes back with the next hit.
    Scenes::Find<ParticleSystem>()->Object().Parent()->SetActive(false);
    pooler.PlayBurst(hit, {2, 2});
    Step(1);
    EXPECT_THAT(SparksDrawn(), testing::ElementsAre(Vec2(2, 2), Vec2(2, 2)));
}

TEST_F(PoolTest, AnEffectWithMoreThanBurstsIsHandedOutAsUsual) {
    const Template flare{"Flare", [](SceneObject& object) {
                             BuildHit(object);
                             object.Add<SpriteRenderer>();
                         }};
    pooler.AddPool("Flare", flare, 1);
    // The sprite would have to show in two places at once, so each call takes its own object,
    // growing the pool of one. Both go back when their timers end.
    pooler.PlayBurst(flare, {1, 0});
    pooler.PlayBurst(flare, {2, 0});
    Step(1);
    EXPECT_EQ(Count(Scenes::FindAll<SpriteRenderer>()), 2);
    Step(30);
    EXPECT_TRUE(Scenes::FindAll<SpriteRenderer>().empty());

    // Nor can one copy show an effect of several looks, one of which each copy takes at random.
    const Template other{"OtherHit", BuildHit};
    pooler.AddPool("Hits", std::vector{Template{"Hit", BuildHit}, other}, 1);
    for (int hit = 0; hit < 3; ++hit) pooler.PlayBurst(other, {1.0f * hit, 0});
    Step(1);
    EXPECT_EQ(Count(Scenes::FindAll<ParticleSystem>()), 3);
}

}  // namespace
