/*
 * Tests a bullet's life from launch to its return to the pool: hits, carried effects, area damage,
 * homing, splinters, lightning and frost. The tests place balls, launch a bullet through Fire or
 * Bullet::Launch, then either step the game until physics brings the hit or call a hit method
 * directly, and read the lost health. Bullets are pooled, so a reference stays usable after its
 * flight but may by then stand for a later one. Several tests compare addresses to make sure that
 * this reuse took place before they judge what was left over.
 */
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "plane/bullets/bullet_effects.h"
#include "plane/bullets/homing_bullets.h"
#include "plane/frost/brekable_frozen_effect.h"
#include "plane/plane_fixture.h"
#include "skills/barrage/bullet_siege.h"
#include "skills/lightning/lightning_markers.h"

class BulletTest : public PlaneFixture {
protected:
    // The base writes its save keys first, because StartRun launches the game. The plane is
    // switched off but still exists, so it can be handed to Launch and can carry upgrades such as
    // BulletSiege.
    void SetUp() override {
        PlaneFixture::SetUp();
        StartRun();
        Plane().SetPosition({2, -4.5f});
        Plane().SetActive(false);
    }

    // A bullet of 12 damage, on its way up the middle of the screen.
    template <class... Effects>
    static Bullet& Fire(Vec3 from = {0, -1}) {
        // Launch comes first because it yields the pooled object that the effects are added to.
        // The fold adds them from left to right, and a type named twice is added twice.
        Bullet& bullet = Bullet::Launch("Bullet", from, {}, 12, Plane());
        (bullet.Object().Add<Effects>(), ...);
        return bullet;
    }

    // Measured from the base health, so the damage of several flights adds up.
    static float Lost(const Brekable& ball) { return ball.baseHealth - ball.currentHealth; }
};

TEST_F(BulletTest, EachPiercingEffectPassesOneBallAndEffectsLastOneFlight) {
    // Two piercings let the bullet through the first two balls and the third ball stops it, so
    // three balls lose 12 and the fourth nothing. With 1000 health no ball dies, so the splint
    // effect is still unspent when the flight ends.
    std::vector<Ref<Brekable>> balls{Ball({0, 0}), Ball({0, 1.2f}), Ball({0, 2.4f}), Ball({0, 3.6f})};
    Bullet& bullet = Fire<BulletPiercingEffect, BulletPiercingEffect, BulletSplintEffect>();
    game.Step(1);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(Lost(*balls[index]), index < 3 ? 12 : 0) << index;
    EXPECT_FALSE(bullet.Object().ActiveSelf());

    // The same bullet, out again without them, stops at the first ball.
    ASSERT_EQ(&Fire(), &bullet);
    game.Step(1);
    // Only the first ball is hit again: 12 + 12 = 24. A leftover piercing would raise the second
    // ball to 24 as well.
    const float lostAfterBoth[] = {24, 12, 12, 0};
    for (int index = 0; index < 4; ++index) EXPECT_EQ(Lost(*balls[index]), lostAfterBoth[index]) << index;
    // One effect stays on the object even for a flight that asked for none; the two piercings and
    // the splint are gone.
    EXPECT_EQ(Count(bullet.Object().GetAll<BulletEffect>()), 1);
}

// A bullet back from its pool carries exactly the effects of its new flight, in their order, whatever it spent or
// kept from the last one.
TEST_F(BulletTest, EachFlightCarriesTheEffectsAskedForInTheirOrder) {
    const ComponentType bounce = ComponentType::Of<BulletBounceEffect>();
    const ComponentType chain = ComponentType::Of<BulletChainEffect>();
    const ComponentType frost = ComponentType::Of<FrostStrike>();
    // Lists the effects of the current flight by class name. Effects already marked for removal
    // can still be found on the object until the frame ends, so they are skipped, as are those
    // that do not go with the bullet.
    const auto carried = [](const Bullet& bullet) {
        std::vector<std::string> names;
        for (const Ref<BulletEffect>& effect : bullet.Object().GetAll<BulletEffect>()) {
            if (effect->DestroyWhenOriginDestroy() && !effect->IsBeingRemoved()) {
                names.push_back(ClassName(typeid(*effect.Get())));
            }
        }
        return names;
    };
    // Some flights spend their first bounce.
    const std::vector<std::pair<std::vector<ComponentType>, bool>> flights{{{bounce, chain, bounce}, true},
                                                                           {{bounce, chain, bounce, frost}, true},
                                                                           {{frost, bounce}, false},
                                                                           {{chain, chain}, false},
                                                                           {{}, false},
                                                                           {{bounce}, false}};
    Ref<SceneObject> used;
    for (const auto& [effects, spendABounce] : flights) {
        Bullet& bullet = Bullet::Launch("Bullet", {0, 9.5f}, {}, 1, Plane(), effects);
        if (used) {
            // Without the same object coming back there would be no leftovers, and the comparison
            // below would prove nothing.
            ASSERT_EQ(&bullet.Object(), used.Get());
        }
        used = bullet.Object();
        std::vector<std::string> wanted;
        for (const ComponentType& effect : effects) wanted.push_back(effect.Name());
        EXPECT_EQ(carried(bullet), wanted);
        // Done after the comparison, so it changes what the next launch finds and not what this
        // flight is judged by.
        if (spendABounce) bullet.Get<BulletBounceEffect>()->Remove();
        game.Step(0.2f);
        // The bullet has to be back before the next launch, or the pool would hand out another
        // object.
        ASSERT_FALSE(bullet.Object().ActiveSelf());
    }
}

// What a flight did not ask for is gone from its very first frame, even while it waits for the end of the frame to
// be removed.
TEST_F(BulletTest, EffectsLeftFromTheLastFlightDoNothingInTheNext) {
    // The tough ball has 1000 health and survives 12 damage; the weak one has 1 and dies. The game
    // is not stepped in this test, so no frame ends between the flights and removals stay pending.
    Ref<Collider> tough = Ball({0, 0}).Get<Collider>();
    Ref<Collider> weak = Ball({1.5f, 0}, 1).Get<Collider>();
    Bullet& bullet = Fire<BulletSplintEffect>();
    bullet.Hit(*tough);  // no kill, so the splinters stay unspent
    ASSERT_FALSE(bullet.Object().ActiveSelf());

    Bullet& again = Fire({1.5f, -1});
    ASSERT_EQ(&again, &bullet);
    again.Hit(*weak);
    // Zero includes the bullet itself, which the hit has switched off and FindAll no longer
    // returns.
    EXPECT_EQ(Count(Scenes::FindAll<Bullet>()), 0) << "splinters of an effect that this flight does not carry";

    // Nor does a piercing that the last flight spent let the next one through.
    Bullet& piercing = Fire<BulletPiercingEffect>();
    piercing.Hit(*tough);
    ASSERT_TRUE(piercing.Object().ActiveSelf());
    // The piercing kept the bullet in flight, so it is returned by hand to make the next launch
    // reuse it.
    ObjectPooler::Instance()->ReturnToPool("Bullet", piercing.Object());
    Bullet& plain = Fire();
    ASSERT_EQ(&plain, &piercing);
    plain.Hit(*tough);
    EXPECT_FALSE(plain.Object().ActiveSelf());
}

// Piercing is added first, yet the bounce acts first and turns the bullet to the ball at the side.
// That hit does 12 / 2 = 6. The piercing is still there for it, which keeps the bullet active.
// Stepping stops at the first damage to the second ball, before anything else can be struck.
TEST_F(BulletTest, ABounceComesBeforePiercingAndSiegeHalvesIt) {
    Plane().Add<BulletSiege>();
    Brekable& first = Ball({0, 0});
    Brekable& aside = Ball({-1.4f, 0});
    Bullet& bullet = Fire<BulletPiercingEffect, BulletBounceEffect>();
    game.StepUntil([&] { return Lost(aside) > 0; }, 1);
    EXPECT_EQ(Lost(first), 12);
    EXPECT_EQ(Lost(aside), 6);
    EXPECT_TRUE(bullet.Object().ActiveSelf());
}

TEST_F(BulletTest, NothingIsHurtFarAboveTheScreen) {
    Brekable& ball = Ball({0, 7});
    // HitDamage is called directly, so a missed collision cannot be the reason for the zero.
    Fire({0, 6.65f}).HitDamage(*ball.Get<Collider>());
    EXPECT_EQ(Lost(ball), 0);
}

TEST_F(BulletTest, EveryKindOfProjectileGoesBackToItsOwnPoolAfterAMiss) {
    int kinds = 0;
    for (const std::string& tag : ObjectPooler::Instance()->Tags()) {
        SCOPED_TRACE(tag);
        // Spawned just to learn whether this tag holds bullets, and returned at once so that the
        // launch below can take the same object. Other tags, such as the one for small balls, are
        // skipped.
        Ref<SceneObject> pooled = ObjectPooler::Instance()->SpawnFromPool(tag, {0, 9.5f});
        ObjectPooler::Instance()->ReturnToPool(tag, *pooled);
        if (!pooled->Has<Bullet>()) continue;
        ++kinds;
        Bullet& shot = Bullet::Launch(tag, {0, 9.5f}, {}, 1, Plane());
        EXPECT_EQ(shot.Get<BulletDestroyEffect>()->effectTag, tag);
        EXPECT_EQ(shot.Object().GetLayer(), Layers::Bullet);
        game.Step(2);
        EXPECT_FALSE(shot.Object().ActiveSelf());
        // Getting the same address from the same tag shows that the shot went back to this pool
        // and not to another.
        EXPECT_EQ(&Bullet::Launch(tag, {0, 9.5f}, {}, 1, Plane()), &shot);
    }
    // Keeps the test from passing when the loop skips every tag.
    EXPECT_GE(kinds, 5);
}

TEST_F(BulletTest, AnAreaHitDamagesEveryNeighbourOnce) {
    Brekable& struck = Ball({0, 0});
    Brekable& near = Ball({1, 0});
    Brekable& far = Ball({0, 3});
    // The radius of 1.6 takes in the ball at distance 1 and leaves out the one at 3. The struck
    // ball lies in the area too, and must lose 12, not 24.
    Fire({0, 0}).AoeHit(*struck.Get<Collider>(), 1.6f);
    EXPECT_EQ(Lost(struck), 12);
    EXPECT_EQ(Lost(near), 12);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(BulletTest, AFollowBulletBendsTowardsTheNearestBall) {
    Ball({-1.5f, 2});
    Ball({1.5f, 4});
    Bullet& bullet = Bullet::Launch("FollowMiniBullet", {0, -4}, {}, 1, Plane());
    game.StepFrames(12);
    // The left ball is about 6.2 away and the right one about 8.1. A positive angle leans left,
    // and 6 degrees in 12 frames is half a degree a frame. The ball lies about 14 degrees off, so
    // the turn is still under way.
    EXPECT_NEAR(bullet.Object().Angle(), 6, 0.1f);
}

// A full field holds more balls than any short list: whichever of them is moved close must be the one chosen.
TEST_F(BulletTest, AHomingBulletPicksTheNearestOfAFullField) {
    std::vector<Ref<Brekable>> balls;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 8; ++column) balls.push_back(Ball({-1.75f + 0.5f * column, 0.5f * row}));
    }
    Bullet& bullet = Bullet::Launch("FollowMiniBullet", {0, -4}, {}, 1, Plane());
    for (const Ref<Brekable>& ball : balls) {
        const Vec3 home = ball->Position();
        // This spot is about 1.04 from the bullet, while the nearest ball of the grid is about 4
        // away. The game is not stepped, so the bullet stays put, and each ball goes home before
        // the next is tried.
        ball->Object().SetPosition({0.3f, -3});
        EXPECT_EQ(bullet.FindClosestTarget().Get(), &ball->Object()) << "the ball from " << home.x << ", " << home.y;
        ball->Object().SetPosition(home);
    }
}

TEST_F(BulletTest, AKillSplintersIntoThirds) {
    Ref<Collider> victim = Ball({0, 0}, 1).Get<Collider>();
    Fire<BulletSplintEffect>().Hit(*victim);
    auto splinters = Scenes::FindAll<Bullet>();
    // The spent bullet is inactive and not counted. Each splinter gets 12 / 3 = 4 damage and
    // already counts the victim as hit, so the ball it came from is not struck again.
    ASSERT_EQ(Count(splinters), 3);
    for (const auto& splinter : splinters) {
        EXPECT_EQ(splinter->damage, 4);
        EXPECT_TRUE(splinter->HasHit(*victim));
    }
}

TEST_F(BulletTest, LightningUpgradesAddBoltsAndDamage) {
    Plane().Add<BurstOfLight>();
    Plane().Add<GodOfLights>();
    Plane().Add<LightsOpen>();
    Plane().Add<LightningStrike>();
    SceneObject& victim = Ball({0, 0}).Object();
    // A kill need not set off the chain, so up to 20 are tried. The loop ends at the first bolts,
    // which keeps a second set out of the count.
    for (int kill = 0; kill < 20 && !Scenes::Find<ChainBullet>(); ++kill)
        Fire<BulletChainEffect>().DoEffects(victim, true);

    auto bolts = Scenes::FindAll<ChainBullet>();
    // Six bolts share the full circle, 360 / 6 = 60 degrees apart, each with 1.5 times the
    // bullet's 12 damage.
    ASSERT_EQ(Count(bolts), 6);
    EXPECT_EQ(bolts[0]->damage, 18);
    EXPECT_NEAR(DeltaAngle(bolts[0]->Object().Angle(), bolts[1]->Object().Angle()), 60, 0.01f);
}

TEST_F(BulletTest, AnInstantKillTakesTheWholeBall) {
    // A chance above 100 leaves no room for a failed roll. The bullet's own 12 damage would leave
    // 988 health.
    Stats().BaseValue(StatType::INSTAKILLCHANCE) = 101;
    Brekable& ball = Ball({0, 0});
    Fire<InstaKillEffect>().Hit(*ball.Get<Collider>());
    EXPECT_EQ(ball.currentHealth, 0);
}

TEST_F(BulletTest, FrostSlowsABallForThreeSeconds) {
    Brekable& ball = Ball({0, 4});
    // Ball turns gravity off, so the test needs its own value for the slowdown to show. Frost
    // halves the speed, quarters the gravity and doubles the mass.
    ball.rb->gravityScale = 0.04f;
    ball.rb->velocity = {0, -0.2f};
    float mass = ball.rb->mass;
    Bullet& bullet = Fire<FrostStrike>();
    bullet.changeMultilier = 3;  // a certainty
    bullet.DoEffects(ball.Object(), false);
    EXPECT_FLOAT_EQ(ball.rb->velocity.y, -0.1f);
    EXPECT_FLOAT_EQ(ball.rb->gravityScale, 0.01f);
    EXPECT_EQ(ball.rb->mass, 2 * mass);
    EXPECT_TRUE(ball.Object().GetInChildren<IceSprite>());

    // Just past the three seconds. The exact comparisons require the earlier gravity and mass to
    // be back without rounding.
    game.Step(3.1f);
    EXPECT_EQ(ball.rb->gravityScale, 0.04f);
    EXPECT_EQ(ball.rb->mass, mass);
    EXPECT_FALSE(ball.Object().GetInChildren<IceSprite>());
    EXPECT_FALSE(ball.Object().Has<FrozenEffect>());
}

TEST_F(BulletTest, ABallKilledWhileSlidingInIsNotThawedOfAFreezeItNeverHad) {
    Brekable& ball = Ball({-3, 3});
    ball.InitiliazeFromSpawner(1, 1, {-1, 3});
    float mass = ball.rb->mass;
    ball.Object().Add<BrekableFrozenEffect>().Initiliaze(3, Plane());
    // The ball goes while it is still on its way from x -3 to -1, before the freeze has changed
    // its mass. Undoing a freeze here would alter the mass noted above.
    ball.Dispose();
    game.StepFrames(2);
    EXPECT_EQ(ball.rb->mass, mass);
    EXPECT_FALSE(ball.Object().Has<FrozenEffect>());
}
