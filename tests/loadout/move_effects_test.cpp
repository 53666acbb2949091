/*
 * Starts a run with one ability or ultimate, calls its Use directly and measures what follows in
 * stats, ball health and live objects. Save values go in before the launch, because the run equips
 * from them. Most checks step the clock to just before and just after an expected change, so the
 * step lengths and the expected numbers belong together and have to be changed together.
 */
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/asistant_plane_ability.h"
#include "loadout/abilities/barrier_ability.h"
#include "loadout/loadout_fixture.h"
#include "loadout/ultimates/ultimate.h"
#include "loadout/ultimates/ultimate_effects.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "plane/bullets/bullet.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "skills/rocket/rocket_bullet.h"

// The abilities and ultimates as they act in a run, fired directly so that no charge or pickup is waited for.
class MoveEffectTest : public LoadoutFixture {
protected:
    void StartWithAbility(const std::string& name, int level) {
        game.Set("equippedability", name);
        game.Set(name + "_level", level);
        game.Set("AbilitiesInit", 1);
        StartRun();
    }
    // Launches and plays in two steps, unlike the ability version, because the tree node that
    // carries the ultimate damage can be reached only between them.
    void StartWithUltimate(const std::string& name, int level, float ultimateDamage = 0) {
        game.Set("equippedultimate", name);
        game.Set(name + "_level", level);
        game.Set("UltiesInit", 1);
        game.Launch();
        if (ultimateDamage > 0) GrantThroughTree(StatType::ULTIMATEDAMAGE, ultimateDamage);
        Play();
        Stats().BaseValue(StatType::CRITICALCHANCE) = 0;
    }

    static void UseAbility() { Plane().GetInChildren<Ability>()->Use(); }
    static void UseUltimate() { Plane().Get<IUltimate>()->Use(); }
    // The factor over the base value: 1 means that no boost is active.
    static float Boost(StatType type) { return Stats().GetStat(type) / Stats().BaseValue(type); }
    static bool Untouchable() { return Plane().Get<PlaneColliderController>()->ghostActivated; }
    template <class T>
    static int Live() {
        return Count(Scenes::FindAll<T>());
    }
};

TEST_F(MoveEffectTest, GhostKeepsThePlaneUntouchableAndFromLevelThreeFiresFaster) {
    struct Case {
        int level;
        float seconds;
        float fireRate;
    };
    for (Case c : {Case{0, 5, 1}, Case{2, 7, 1}, Case{3, 7, 2.5f}}) {
        SCOPED_TRACE(c.level);
        StartWithAbility("Ghost", c.level);
        UseAbility();
        EXPECT_TRUE(Untouchable());
        EXPECT_FLOAT_EQ(Boost(StatType::FIRERATE), c.fireRate);
        // Placed right on the plane, so that without the ghost it would touch the plane and cost a
        // heart.
        Ball(Plane().Position(), 10);
        // Looks 0.1 seconds before the end and 0.1 after it: for five seconds of ghost that is at
        // 4.9 and at 5.1.
        game.Step(c.seconds - 0.1f);
        EXPECT_EQ(Health().currentHealth, 3);
        game.Step(0.2f);
        EXPECT_FALSE(Untouchable());
        EXPECT_FLOAT_EQ(Boost(StatType::FIRERATE), 1);
        game.Restart();
    }
}

TEST_F(MoveEffectTest, ARevivesEndsTheGhost) {
    StartWithAbility("Ghost", 3);
    UseAbility();
    const SpriteRenderer& picture =
        *Plane().Get<PlaneSkinController>()->currentPlaneSkin->Object().Get<SpriteRenderer>();
    EXPECT_FLOAT_EQ(picture.material.ghostBlend, 1);
    // Level 3 would last seven seconds and no time has been stepped, so what ends the ghost here
    // is the revive and not its timer.
    Health().OnRevive();
    EXPECT_FLOAT_EQ(picture.material.ghostBlend, 0);
    EXPECT_FALSE(Untouchable());
    EXPECT_FLOAT_EQ(Boost(StatType::FIRERATE), 1);
}

TEST_F(MoveEffectTest, ShockwaveAtTheTopLevelHitsTwiceWithinItsRadiusOnly) {
    StartWithAbility("Shockwave", 4);
    // About 1.4 units from the plane, while the other ball is 7 away, outside the radius.
    Brekable& near = Ball(Plane().Position() + Vec3{1, 1, 0}, 100);
    Brekable& far = Ball(Plane().Position() + Vec3{0, 7, 0}, 100);
    UseAbility();
    game.Step(0.1f);
    // Each of the two waves takes 22.5: 100 falls to 77.5 and then to 55. The first look must come
    // between the waves, so the steps are short.
    EXPECT_FLOAT_EQ(near.currentHealth, 77.5f);
    EXPECT_GT(near.rb->velocity.x, 0);
    game.Step(0.1f);
    EXPECT_FLOAT_EQ(near.currentHealth, 55);
    EXPECT_FLOAT_EQ(far.currentHealth, 100);
}

TEST_F(MoveEffectTest, EveryTouchCostsTheBarrierTwoSecondsOfItsLife) {
    StartWithAbility("Barrier", 1);
    UseAbility();
    game.StepFrames(2);
    // The reference turns false once the barrier is destroyed, which the last check relies on.
    Ref<Barrier> barrier = Scenes::Find<Barrier>();
    EXPECT_FLOAT_EQ(barrier->maxHealth, 6);
    Vec3 at = barrier->Position();
    for (float x : {-0.6f, 0.0f}) {
        Brekable& ball = Ball(at + Vec3{x, 0, 0}, 100);
        game.StepFrames(2);
        EXPECT_FLOAT_EQ(ball.currentHealth, 60);
    }
    // Two touches take 4 of the 6 seconds, and the frames stepped meanwhile take a little more, so
    // less than 2 is left.
    EXPECT_LT(barrier->barrierHealth, 2);

    // The third touch empties it: it goes at once, long before its six seconds are up.
    Brekable& last = Ball(at + Vec3{0.6f, 0, 0}, 100);
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(last.currentHealth, 60);
    EXPECT_FALSE(barrier);
}

TEST_F(MoveEffectTest, TheWingmanFiresThePlayersBulletsUntilItsTimeIsUp) {
    struct Case {
        int level;
        float interval;
        float damageFactor;
    };
    for (Case c : {Case{0, 0.3f, 1}, Case{2, 0.2f, 1.3f}}) {
        SCOPED_TRACE(c.level);
        StartWithAbility("Assistant", c.level);
        UseAbility();
        // At level 0 the shots fall at 0.3 and 0.6 seconds. At level 2 they fall at 0.3 and 0.5
        // with the next due at 0.7, so 0.67 sees two bullets in both cases.
        game.Step(0.67f);
        // The first shot waits the interval of level 0, as the loop starts before the level is read.
        EXPECT_EQ(Live<Bullet>(), 2);
        EXPECT_FLOAT_EQ(Scenes::Find<AsistantPlane>()->fireRate, c.interval);
        EXPECT_FLOAT_EQ(Scenes::Find<Bullet>()->damage, Stats().GetStat(StatType::DAMAGE) * c.damageFactor);
        game.Step(5.5f);
        EXPECT_FALSE(Scenes::Find<AsistantPlane>());
        game.Restart();
    }
}

TEST_F(MoveEffectTest, TheLaserBurnsEverythingOnItsLineFourTimesASecond) {
    StartWithUltimate("Laser", 2);
    Vec3 above = Plane().Position();
    Brekable& first = Ball(above + Vec3{0, 3, 0}, 10000);
    Brekable& second = Ball(above + Vec3{0, 6, 0}, 10000);
    UseUltimate();
    game.Step(1.01f);
    // The beam deals three times the plane's damage per second, a quarter of it at each tick.
    float tick = Stats().GetStat(StatType::DAMAGE) * 3 * 0.25f;
    // The margin of one tick allows for one tick more or less at the edge of the second.
    EXPECT_NEAR(10000 - first.currentHealth, 4 * tick, tick);
    EXPECT_FLOAT_EQ(first.currentHealth, second.currentHealth);

    // A second catch replaces the beam, and its own timer ends it.
    UseUltimate();
    EXPECT_EQ(Count(Scenes::FindAll<UltimateLaser>()), 1);
    game.Step(12.6f);
    EXPECT_EQ(Count(Scenes::FindAll<UltimateLaser>()), 0);
}

TEST_F(MoveEffectTest, MadKingBoostsForItsTimeAndTheFirstStopEndsBothUses) {
    StartWithUltimate("MadKing", 4, 0.2f);
    float projectiles = Stats().GetStat(StatType::PROJECTILECOUNT);
    UseUltimate();
    EXPECT_FLOAT_EQ(Boost(StatType::DAMAGE), 1.9f);
    EXPECT_FLOAT_EQ(Boost(StatType::FIRERATE), 3.4f);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::PROJECTILECOUNT), projectiles + 3);
    game.Step(2);
    // The second use starts two seconds into the first. The check 3.1 seconds later finds both
    // boosts gone, so the second use does not add its own full time.
    UseUltimate();
    game.Step(3.1f);
    EXPECT_FLOAT_EQ(Boost(StatType::DAMAGE), 1);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::PROJECTILECOUNT), projectiles);
}

TEST_F(MoveEffectTest, TheSatelliteSendsItsRocketsFromBeyondTheLowerSides) {
    StartWithUltimate("Satellite", 4);
    UseUltimate();
    // There is a delay before the first rocket: none is out at 0.45 seconds, and one must come
    // within the second after that.
    game.Step(0.45f);
    EXPECT_EQ(Live<RocketBullet>(), 0);
    game.StepUntil([] { return Live<RocketBullet>() > 0; }, 1);
    auto rocket = Scenes::Find<RocketBullet>();
    EXPECT_GT(std::abs(rocket->Position().x), 2.3f);
    EXPECT_LT(rocket->Position().y, 0.1f);
    EXPECT_FLOAT_EQ(rocket->damage, Stats().GetStat(StatType::DAMAGE) * 4);

    // No edge takes them back where they start.
    for (int draw = 0; draw < 200; ++draw) {
        Vec3 start = RocketStartPoint();
        EXPECT_TRUE(Physics::OverlapCircle(start.Flat(), 0.1f, Layers::BulletDestroyer).empty()) << start.x;
    }
}
