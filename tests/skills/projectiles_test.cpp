/*
 * Launches single projectiles at targets that do not move and reads the damage, the path or the
 * sender of the hit. The projectiles come from their pools as in play, but the tests set their
 * direction, damage and markers directly, so neither the plane's fire nor its aim affects the
 * result. Ball health shows how much a hit took, while Target shows how often and from whom a hit
 * came.
 */
#include "bosses/moves/move_steps.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "skill_test.h"
#include "skills/ball/bouncing_ball.h"
#include "skills/cluster/cluster_bullet.h"
#include "skills/cluster/small_bomb.h"
#include "skills/frost/ice_shard.h"
#include "skills/nail/lumra_nail.h"
#include "skills/wave/wave.h"

namespace {

class ProjectileTest : public SkillTest {
protected:
    void SetUp() override { EnterLevel(); }

    // Gravity is off, so the ball stays on the line of the shot and any speed it gains comes from
    // a hit.
    static Ref<Brekable> StillBall(Vec3 at, float health) {
        Ref<Brekable> ball = TakeBall(BreakableSizeType::SMALL, at, health);
        ball->rb->gravityScale = 0;
        return ball;
    }

    // A target that keeps the sender of every hit.
    class Target : public Component, public IHitable {
    public:
        std::vector<Ref<SceneObject>> senders;
        // Health never falls here, so the target outlasts any number of hits and a repeated one
        // shows up as a second entry.
        bool Hit(float, Ref<SceneObject> sender) override {
            senders.push_back(sender);
            return false;
        }
        void HitByPercent(float) override {}
        float CurrentHealth() const override { return 1; }
        float BaseHealth() const override { return 1; }
    };

    // The layer and the collider are what let a projectile find the target. The radius of 0.3
    // keeps two targets placed 1.5 apart well clear of each other.
    static Target& PlaceTarget(Vec3 at) {
        SceneObject& object = SceneObject::Create("Target");
        object.SetLayer(Layers::Breakable);
        object.SetPosition(at);
        object.Add<CircleCollider>().SetRadius(0.3f);
        return object.Add<Target>();
    }

    template <class T>
    static std::vector<Ref<T>> Live() {
        return Scenes::FindAll<T>();
    }
};

TEST_F(ProjectileTest, AnExplodingBombHitsWithItsMarkersAndItsFragmentsExplodeNoMore) {
    Take({"ClusterBomb", "BiggerCluster", "RepeatableClusters"});
    Ref<Brekable> ball = StillBall({0, 2}, 1e6f);
    Bullet& bomb = Bullet::Launch(ClusterBullet::kPoolTag, {0, 1}, {}, 8, Plane());
    bomb.Object().Add<ClusterExplosion>();
    game.StepUntil([&] { return ball->currentHealth < 1e6f; }, 2);
    // Whole numbers of this size are exact in a float, so the loss of 22 can be compared without a
    // margin. Each fragment below carries half of it, 11.
    EXPECT_EQ(ball->currentHealth, 1e6f - 22);

    std::vector<Ref<ClusterBullet>> fragments = Live<ClusterBullet>();
    // The bomb itself is a ClusterBullet too and may still be found, so only the mini clusters are
    // kept for the count.
    std::erase_if(fragments, [](const Ref<ClusterBullet>& cluster) { return !cluster->miniCluster; });
    ASSERT_EQ(Count(fragments), 3);
    for (const auto& fragment : fragments) {
        EXPECT_EQ(fragment->damage, 11);
        EXPECT_FALSE(fragment->Object().Has<ClusterExplosion>());
    }
}

TEST_F(ProjectileTest, AWavePushesAndHurtsEachBallOnce) {
    Ref<Brekable> low = StillBall({0, 1}, 100);
    Bullet& wave = Bullet::Launch(WaveBullet::kPoolTag, {0, 0}, {}, 10, Plane());
    wave.Get<WaveBullet>()->InitScale(1);
    game.StepUntil([&] { return low->currentHealth < 100; }, 2);
    EXPECT_EQ(low->currentHealth, 90);
    EXPECT_GT(low->rb->velocity.y, 0);
    // The ball stays in play for another second, in which a wave that forgot whom it had hit would
    // take 10 more.
    game.Step(1);
    EXPECT_EQ(low->currentHealth, 90);
}

TEST_F(ProjectileTest, IceShardsCrossBallsAndHurtNone) {
    std::vector<Ref<Brekable>> balls;
    for (float y : {0.5f, 1.5f, 2.5f}) balls.push_back(StillBall({0, y}, 50));
    Bullet::Launch(IceBullet::kPoolTag, {0, -0.5f}, {}, 5, Plane());
    game.Step(1);
    for (const auto& ball : balls) EXPECT_EQ(ball->currentHealth, 50);
}

TEST_F(ProjectileTest, ANailWithTwoExtraHitsBurstsFiveTimesAndIsGone) {
    auto object = ObjectPooler::Instance()->SpawnFromPool(Nail::kPoolTag, {0, 1});
    Nail& nail = *object->Get<Nail>();
    nail.Initialize({0, 1}, 4, 2);
    game.StepFrames(2);
    ASSERT_TRUE(nail.active);
    int bursts = 0;
    // Seven balls are offered for five bursts, so a nail that went on too long would be noticed.
    // Each ball is switched off before the next one comes, which leaves one target at a time. The
    // loop also ends once the nail is gone, and from then on the reference to it must not be used.
    for (int ball = 0; ball < 7 && object; ++ball) {
        Ref<Brekable> target = StillBall({0.2f, 1}, 1000);
        game.StepFrames(2);
        bursts += target->currentHealth < 1000;
        target->Object().SetActive(false);
    }
    EXPECT_EQ(bursts, 5);
    game.StepFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(ProjectileTest, ABallThatMeetsNoWallFliesFourSecondsAheadAndGoesBack) {
    auto object = ObjectPooler::Instance()->SpawnFromPool("BallBullet", {0, -2});
    BallBullet& ball = *object->Get<BallBullet>();
    // The mask has to be set before Initialize, which lays out the whole path at once. With an
    // empty mask no wall is met, and the path is a single point four seconds of flight ahead.
    ball.collisionLayer = LayerMask();
    ball.Initialize({0, 1}, 0.5f, 1, Plane(), 1);
    ASSERT_EQ(Count(ball.Path()), 1);
    EXPECT_NEAR(ball.Path()[0].y, -2 + ball.defaultSpeed * 4, 1e-3f);

    ball.collisionLayer = Layers::Border;
    ball.Initialize({1, 0.25f}, 0.5f, 1, Plane(), 1);
    EXPECT_GT(Count(ball.Path()), 2);  // off one side edge, off the other, and out at the top
}

TEST_F(ProjectileTest, ABallRunsThroughWhatItHitsAndHitsEachOnceFromItself) {
    Target& first = PlaceTarget({0, -1});
    Target& second = PlaceTarget({0, 0.5f});
    auto object = ObjectPooler::Instance()->SpawnFromPool("BallBullet", {0, -2});
    BallBullet& ball = *object->Get<BallBullet>();
    ball.collisionLayer = LayerMask();
    ball.Initialize({0, 1}, 0.5f, 1, Plane(), 1);
    game.Step(1.5f);
    // A hit on the second target proves that the first did not stop the ball. The counts are
    // asserted before the first sender is read, as the list could be empty.
    ASSERT_EQ(Count(first.senders), 1);
    ASSERT_EQ(Count(second.senders), 1);
    // The sender has to be the ball, not the plane that was handed to Initialize.
    EXPECT_EQ(first.senders[0].Get(), &ball.Object());
}

}  // namespace
