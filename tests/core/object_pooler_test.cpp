#include "core/pool/object_pooler.h"

#include <gtest/gtest.h>

#include "core/pool/pool_timers.h"
#include "engine/engine.h"

namespace {

class PoolTest : public testing::Test {
protected:
    PoolTest() {
        pooler.AddPool("Rock", rock, 3);
        pooler.AddPool("Spark", Template{"Spark", BuildSpark}, 1);
    }
    ~PoolTest() override { EXPECT_EQ(Faults::Count(), 0); }

    static void BuildSpark(SceneObject& object) {
        auto& timer = object.Add<ParticleDestroy>();
        timer.dieTime = 0.5f;
        timer.particleName = "Spark";
    }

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
    EXPECT_EQ(Spawn("Rock").name, "Rock_4");

    Lifetime firstLife(first);
    pooler.ReturnToPool("Rock", first);
    pooler.ReturnToPool("Rock", third);
    EXPECT_FALSE(third.ActiveSelf());
    EXPECT_EQ(&Spawn("Rock"), &first);
    EXPECT_EQ(&Spawn("Rock"), &third);
    EXPECT_FALSE(firstLife);
}

TEST_F(PoolTest, NeverHandsOneObjectOutTwice) {
    SceneObject& object = Spawn("Rock");
    pooler.ReturnToPool("Rock", object);
    pooler.ReturnToPool("Rock", object);
    EXPECT_EQ(&Spawn("Rock"), &object);
    EXPECT_NE(&Spawn("Rock"), &object);

    Spawn("Spark");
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
    Step(25);
    EXPECT_TRUE(spark.ActiveSelf());
    Step(10);
    EXPECT_EQ(&Spawn("Spark"), &spark);

    SceneObject& flash = Spawn("Rock");
    flash.Add<AutoDeactivate>([](AutoDeactivate& timer) { timer.lifeTime = 0.1f; });
    Step(10);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_NE(&Spawn("Rock"), &flash);
}

}  // namespace
