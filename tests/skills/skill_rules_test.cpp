/*
 * Deals skill cards by name into a quiet level, lets game time pass, and checks what is in play
 * afterwards: counts, damage, speeds, timings and panels. Most tests follow one path: Take applies
 * cards, FireVolleys or a Step drives them, and the plane's components are then read directly.
 * Baselines are read just before the step under test, since earlier cards and volleys leave their
 * mark. The last test follows three cycling skills frame by frame through a death and a revive;
 * CycleTrack logs when each count changed, so that times after the revive can be compared with
 * those before the death.
 */
#include "bosses/moves/move_steps.h"
#include "core/pool/object_pooler.h"
#include "drive/bot/bot.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/save.h"
#include "plane/health/plane_health_controller.h"
#include "plane/health/shield_controller.h"
#include "skill_test.h"
#include "skills/ball/bouncing_ball.h"
#include "skills/blade/blade_formation.h"
#include "skills/boomerang/boomerang_thrower.h"
#include "skills/health/health_skills.h"
#include "skills/laser/laser_beam.h"
#include "skills/magnetic/force_field.h"
#include "skills/magnetic/magnetic_pulse.h"
#include "skills/meteor/meteor_ball.h"
#include "skills/shield/shield_skills.h"
#include "skills/spike/lumra_spikes.h"
#include "skills/tesla/tesla_coil.h"
#include "skills/trade/devil_trade_manager.h"
#include "skills/turret/defender_turret.h"
#include "skills/wheel/skill_spin_wheel.h"

namespace {

using enum StatType;

class SkillRuleTest : public SkillTest {
protected:
    // The devil's trade test leans on this index: it is refused with unlockLevel at 4 and let in
    // with 3.
    void SetUp() override { EnterLevel(3); }

    // Without gravity the ball hangs where it is put, but hits and fields can still push it. A
    // test that needs it pinned clears canTakeHitVelocity as well.
    static Ref<Brekable> StillBall(Vec3 at, float health, BreakableSizeType size = BreakableSizeType::SMALL) {
        Ref<Brekable> ball = TakeBall(size, at, health);
        ball->rb->gravityScale = 0;
        return ball;
    }

    template <class T>
    static int Live() {
        return Count(Scenes::FindAll<T>());
    }

    static PlaneStatController& Stats() { return *PlaneLocator::Instance()->playerStatController; }
    static PlaneHealthController& Health() { return *Plane().Get<PlaneHealthController>(); }
};

// A cycle's balls are forgotten when its field goes off, so the next cycle cannot hurt them wherever they are.
TEST_F(SkillRuleTest, APulseHurtsOnlyWhatIsInsideItsFieldNow) {
    Take({"MagneticPulse", "HarmfullField"});
    MagneticPulse& pulse = *Plane().Get<MagneticPulse>();
    Ref<Brekable> ball = StillBall(Plane().Position() + Vec3{1, 0}, 1e6f, BreakableSizeType::BIG);
    ball->canTakeHitVelocity = false;  // it stays where it is put
    game.Step(1);
    ASSERT_EQ(Count(pulse.colliderList), 1);
    EXPECT_LT(ball->currentHealth, 1e6f);

    // That makes 10.5 seconds since the first check began, by which time the field has gone off
    // and must have emptied its list.
    game.Step(9.5f);
    EXPECT_TRUE(pulse.colliderList.empty());
    ball->Object().SetPosition({0, 4.2f});
    // The baseline is read only now, because the ball lost health while the field was on.
    const float healthWhenOff = ball->currentHealth;
    game.Step(16);
    EXPECT_EQ(ball->currentHealth, healthWhenOff);
}

TEST_F(SkillRuleTest, AFieldPushesOnlyMagneticBallsAndScalesItsVisualToItsRadius) {
    SceneObject& holder = SceneObject::Create("Field");
    SceneObject& visual = holder.AddChild("Visual");
    ForceField& field = holder.Add<ForceField>();
    field.visualTransform = visual;
    field.Initiliaze(3, 500);
    // A radius of 3 gives a local scale of 2, so the scale is not simply the radius.
    EXPECT_FLOAT_EQ(visual.LocalScale().x, 2);

    // Both balls hang about 1.12 from the origin, well inside the radius of 3, so only
    // canTakeHitVelocity tells them apart.
    Ref<Brekable> loose = StillBall({1, 0.5f}, 100);
    Ref<Brekable> locked = StillBall({-1, 0.5f}, 100);
    locked->canTakeHitVelocity = false;
    int entries = 0;
    // The locked ball has to be reported too, though it is not pushed. The check asks for at least
    // two reports, which leaves room for repeated ones.
    field.OnColliderHit.Add(&field, [&entries](Ref<SceneObject>) { ++entries; });
    game.Step(0.5f);
    EXPECT_GT(loose->Position().x, 1.05f);
    EXPECT_NEAR(locked->Position().x, -1, 1e-4f);
    EXPECT_GE(entries, 2);
}

TEST_F(SkillRuleTest, ABeamBurnsTheFirstBallOnItsLineEveryThreeQuartersOfASecond) {
    StatOfPlane(DAMAGE) = 10;
    Ref<Brekable> front = StillBall({-1, 2}, 1000);
    Ref<Brekable> behind = StillBall({1, 2}, 1000);
    // A quarter turn about y points the beam along +x, so from x = -2.2 it meets the ball at -1
    // before the one at 1.
    auto beam = ObjectPooler::Instance()->SpawnFromPool("Laser_0", {-2.2f, 2}, RotationFromEuler({0, 90, 0}));
    beam->Get<Laser>()->Initiliaze(10, 20, 0);
    game.Step(2);
    // Two seconds hold three burns of 10, at about 0, 0.75 and 1.5 seconds: 1000 - 30 = 970. The
    // first burn therefore does not wait out an interval.
    EXPECT_EQ(front->currentHealth, 970);
    EXPECT_EQ(behind->currentHealth, 1000);

    // The burn faces back off the ball, and the texture repeats once a unit of the beam's length.
    const Laser& laser = *beam->Get<Laser>();
    EXPECT_NEAR(laser.HitEffect->Up().x, -1, 1e-3f);
    const float length = laser.HitEffect->Position().x - beam->Position().x;
    // Without this, a beam of no length and a tiling of 0 would agree and pass the next check.
    EXPECT_GT(length, 0.5f);
    EXPECT_NEAR(beam->Get<LineRenderer>()->material.tiling.x, length, 1e-3f);

    // The run is marked as under way before it is failed; the beam must then be gone within two
    // frames.
    GameManager::Instance()->gameStatus = GameStatus::GAME;
    GameManager::Instance()->Fail(0);
    game.StepFrames(2);
    EXPECT_FALSE(beam->ActiveSelf());
}

TEST_F(SkillRuleTest, TurretsGoFromOneToThreeAlongTheirEdge) {
    Take({"DefenderTurret"});
    ASSERT_EQ(Live<Turret>(), 1);
    Take({"LotOfTurret"});
    std::vector<float> xs;
    for (const auto& turret : Scenes::FindAll<Turret>()) xs.push_back(turret->Position().x);
    // Sorting puts the middle turret at index 1 whatever order FindAll gives. The count is
    // asserted before anything is indexed.
    std::ranges::sort(xs);
    ASSERT_EQ(Count(xs), 3);
    EXPECT_NEAR(xs[1], (xs[0] + xs[2]) / 2, 1e-4f);
}

TEST_F(SkillRuleTest, SixSwordsStandSixtyDegreesApart) {
    Take({"BladeFormation", "SharpAssault", "ExtendedReach", "BladedFrenzy", "LastStandBlades"});
    const std::vector<Ref<Sword>>& swords = Plane().Get<BladeFormation>()->swords;
    ASSERT_EQ(Count(swords), 6);
    // Five steps are measured for six swords. Taken one way round they add up to 300 degrees,
    // which leaves 60 for the gap between the last and the first.
    for (int index = 1; index < 6; ++index) {
        const float step = AngleBetween(swords[index]->Position() - Plane().Position(),
                                        swords[index - 1]->Position() - Plane().Position());
        EXPECT_NEAR(step, 60, 0.1f);
    }
}

// Death hides the plane and ends the rage's wait; the rage must not stay on for good, nor be barred from coming back.
TEST_F(SkillRuleTest, TheLastStandRagesForFifteenSecondsAtEveryLastHeart) {
    Take({"BladeFormation", "LastStandBlades"});
    BladeFormation& blades = *Plane().Get<BladeFormation>();
    const float calm = blades.rotateSpeed;
    // The health callback is called directly, so the rage starts without a hit having to reach the
    // untouchable plane.
    Health().OnChangeCurrentHp(1);
    EXPECT_FLOAT_EQ(blades.rotateSpeed, 2 * calm);
    game.Step(15.1f);
    EXPECT_FLOAT_EQ(blades.rotateSpeed, calm);

    Health().OnChangeCurrentHp(1);
    // Hiding and showing the plane stands in for a death and a revive. Calm must be back at once,
    // and the next last heart must double the speed from calm, not from a leftover rage.
    Plane().SetActive(false);
    Plane().SetActive(true);
    EXPECT_FLOAT_EQ(blades.rotateSpeed, calm);
    Health().OnChangeCurrentHp(1);
    EXPECT_FLOAT_EQ(blades.rotateSpeed, 2 * calm);
}

// A second pickup of either would have made a count that their shots do not know, and shot nothing.
TEST_F(SkillRuleTest, RepeatedBurstAndStormPickupsStayAtTwo) {
    Take({"BouncingBall", "BallStorm", "BallStorm", "LumraSpikes", "DoubleExtraction", "DoubleExtraction"});
    EXPECT_EQ(Plane().Get<BouncingBall>()->projectileCount, 2);
    EXPECT_EQ(Plane().Get<LumraSpikes>()->shotCount, 2);

    // FireVolleys calls OnShot in a plain loop with no frame in between, so the counts below are
    // what those 15 calls put out at once. Whatever a card spreads over time has not come yet.
    FireVolleys(15);
    EXPECT_EQ(Live<BallBullet>(), 2);
    const int firstBurst = Live<SpikeBullet>();
    EXPECT_EQ(firstBurst, 11);
    game.Step(0.55f);
    // This asks for just one spike more than the first burst, not for another eleven: it proves
    // that a second burst came, not how large it was.
    EXPECT_GE(Live<SpikeBullet>(), firstBurst + 1);
}

// The rain's counter runs whether or not the rain is held, so a rain taken late in a cycle comes at once.
TEST_F(SkillRuleTest, ARainOfSevenMeteorsRisesEveryFiftiethVolley) {
    Take({"MeteorBall"});
    FireVolleys(49);
    Take({"MeteorRain"});
    // Earlier volleys may have left meteors in play, so the rain is measured as the difference
    // that the fiftieth volley makes.
    const int before = Live<MeteorBullet>();
    FireVolleys(1);
    EXPECT_EQ(Live<MeteorBullet>() - before, 7);
    // An upward part of 0.99 allows a tilt of about 8 degrees. Meteors from before the rain are
    // held to it too.
    for (const auto& meteor : Scenes::FindAll<MeteorBullet>()) EXPECT_GT(meteor->Object().Up().y, 0.99f);
}

TEST_F(SkillRuleTest, DamagerangsGrowWithEveryThrow) {
    StatOfPlane(DAMAGE) = 1;
    Take({"BoomerangThrower", "Damagerangs"});
    // Ten rounds of 15 volleys, 150 in all, must bring the multiplier to exactly 3.
    for (int throwCount = 0; throwCount < 10; ++throwCount) FireVolleys(15);
    EXPECT_FLOAT_EQ(Plane().Get<BoomerangThrower>()->damageMultiplier, 3);
}

TEST_F(SkillRuleTest, ShieldsTakenInOrderOnlyEverQuickenAndTheAegisReplacesTheBlessing) {
    ShieldController& shield = *Plane().Get<ShieldController>();
    Take({"HolyShield"});
    EXPECT_EQ(shield.activeThreshold, 60);
    Take({"StalwartShield"});
    EXPECT_EQ(shield.activeThreshold, 45);
    // The blessing's bonus is checked with the shield up, so the test waits for the shield before
    // it reads the plain damage.
    game.StepUntil([&] { return shield.shieldActive; }, 5);

    const float damage = Stats().GetStat(DAMAGE);
    Take({"DivineBlessing"});
    EXPECT_FLOAT_EQ(Stats().GetStat(DAMAGE), damage * 1.25f);
    Take({"CelestialAegis"});
    EXPECT_FALSE(Plane().Has<DivineBlessing>());
    EXPECT_EQ(shield.activeThreshold, 30);
    // The bonus is measured against the damage before either card. Had the blessing's quarter
    // stayed, the result would be above 1.5 times, such as 1.75 if the two were added.
    EXPECT_FLOAT_EQ(Stats().GetStat(DAMAGE), damage * 1.5f);
    // Breaking the shield must take the whole bonus away, back to the damage read before the first
    // of the two cards.
    shield.ShieldBreak();
    game.Step(0.5f);
    EXPECT_FLOAT_EQ(Stats().GetStat(DAMAGE), damage);
}

TEST_F(SkillRuleTest, TitansResilienceTakesTheAngerPointsPlace) {
    Take({"AngerPoint"});
    // Read before the second card, because the expected ratio is built from it: 3 hearts would
    // give 0.45. With no hearts a ratio of 0 would prove nothing, hence the assertion.
    const int hearts = Health().currentHealth;
    ASSERT_GT(hearts, 0);
    Take({"TitansResillience"});
    // A second entry here would mean that the replaced card had left its own bonus behind.
    ASSERT_EQ(Count(Stats().tempStatIncreaseRatios), 1);
    EXPECT_FLOAT_EQ(Stats().tempStatIncreaseRatios[0]->increaseRatio, 0.15f * hearts);
    EXPECT_FALSE(Plane().Has<AngerPoint>());
    EXPECT_EQ(Health().regenareTime, 30);
}

TEST_F(SkillRuleTest, AnArcReachesFromFiveToSixtySegments) {
    SceneObject& from = SceneObject::Create("From");
    SceneObject& nearby = SceneObject::Create("Near");
    SceneObject& far = SceneObject::Create("Far");
    nearby.SetPosition({1, 0});
    far.SetPosition({20, 0});
    // A pooled coil is borrowed only to reach the arc prefab that it holds. It goes back once the
    // arc has been made, and the arc is then driven by hand.
    auto coil = ObjectPooler::Instance()->SpawnFromPool(TeslaCoilBullet::kPoolTag, {});
    SceneObject& arc = Instantiate(coil->Get<TeslaCoilBullet>()->electricArcRendererPrefab);
    ObjectPooler::Instance()->ReturnToPool(TeslaCoilBullet::kPoolTag, *coil);
    ElectricArcRenderer& renderer = *arc.Get<ElectricArcRenderer>();
    // The targets are 1 and then 20 apart, to reach the two ends of the range. A frame is played
    // after each change before the count is read.
    renderer.SetTargets(from, nearby);
    game.StepFrames(1);
    EXPECT_EQ(renderer.SegmentCount(), 5);
    renderer.SetTargets(from, far);
    game.StepFrames(1);
    EXPECT_EQ(renderer.SegmentCount(), 60);
}

// The run is stopped by the boss's death two seconds before: a trade then would stop time over the result panel.
TEST_F(SkillRuleTest, TheDevilTradesOnlyDuringARun) {
    DevilTradeManager& devil = *DevilTradeManager::Instance();
    GameManager::Instance()->gameStatus = GameStatus::FAIL;
    devil.OpenTradePanel();
    EXPECT_FALSE(devil.tradePanel->ActiveSelf());
    // A refused opening must not use up the first trade, so the key has to stay unsaved here and
    // in the next refusal.
    EXPECT_FALSE(Save::Has(DevilTradeManager::kFirstTradeKey));

    GameManager::Instance()->gameStatus = GameStatus::GAME;
    devil.unlockLevel = 4;
    devil.OpenTradePanel();
    EXPECT_FALSE(devil.tradePanel->ActiveSelf());
    EXPECT_FALSE(Save::Has(DevilTradeManager::kFirstTradeKey));

    devil.unlockLevel = 3;
    devil.OpenTradePanel();
    ASSERT_TRUE(devil.tradePanel->ActiveSelf());
    EXPECT_TRUE(Save::Has(DevilTradeManager::kFirstTradeKey));
    EXPECT_EQ(Time::Scale(), 0);
    game.Step(0.5f);

    // A known price replaces whatever the panel holds, so the sum below is fixed. It has to be set
    // while the panel is open and before Take is tapped.
    devil.selectedDevilTrade.statToTrade = {DAMAGE, -0.1f};
    const float damage = StatOfPlane(DAMAGE);
    game.Tap("Take");
    // The price comes off the base value as a plain number, although the panel words it as a
    // percentage: a base of 2 becomes 1.9, not 1.8.
    EXPECT_FLOAT_EQ(StatOfPlane(DAMAGE), damage - 0.1f);
    EXPECT_TRUE(Skills().IsTaken(devil.selectedSkill));
    EXPECT_FALSE(devil.tradePanel->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillRuleTest, ATradeNamesItsPriceAsItIs) {
    // The same kind of price is worded in two ways: -0.1 damage as -10%, but -1 health as a whole
    // heart. Both texts end in a space.
    DevilTrade damage{{DAMAGE, -0.1f}, "DevilTrade_Price"};
    DevilTrade heart{{HEALTH, -1}, "DevilTrade_Price"};
    EXPECT_EQ(damage.GetDescription(), "The price: -10% " + Stat::GetStatName(DAMAGE) + ' ');
    EXPECT_EQ(heart.GetDescription(), "The price: -1 " + Stat::GetStatName(HEALTH) + ' ');
}

TEST_F(SkillRuleTest, TheWheelSlowsDownAndGivesTheCardUnderItsPointer) {
    // Sectors are 60 degrees wide and own their lower edge, so 59.5 is in 0 and 60 in 1. Turns
    // beyond a full circle wrap: 719 - 360 = 359, which falls in 5.
    EXPECT_EQ(SkillSpinWheel::SectorAt(59.5f), 0);
    EXPECT_EQ(SkillSpinWheel::SectorAt(60), 1);
    EXPECT_EQ(SkillSpinWheel::SectorAt(719), 5);

    HoldRunForPanel();
    Skills().OpenSpinner(0);
    game.Step(0.5f);
    SkillSpinWheel& wheel = *Skills().skillSpinner->Get<SkillSpinWheel>();
    ASSERT_EQ(Count(wheel.selectedSkillCards), SkillSpinWheel::kSectors);
    game.Tap("Spin");
    game.StepFrames(1);
    const float speed = wheel.Speed();
    game.Step(0.5f);
    // Spinning freely, the wheel loses 2 in half a second, or 4 a second.
    EXPECT_NEAR(wheel.Speed(), speed - 2, 0.1f);
    game.Tap("Stop");
    game.Step(0.5f);
    // After Stop it loses 5 in half a second but does not fall below 2 yet: from 20 it goes to 18
    // and then 13, while from 8 it goes to 6 and then 2, not 1.
    EXPECT_NEAR(wheel.Speed(), std::max(speed - 2 - 5, 2.0f), 0.7f);

    game.StepUntil([&] { return !wheel.IsSpinning(); }, 20);
    // The card is worked out from the resting angle and copied before the claim, so the check does
    // not depend on what claiming does to the wheel's list.
    const auto won = wheel.selectedSkillCards.at(SkillSpinWheel::SectorAt(wheel.Rotation()));
    game.TapWhenReady("Claim");
    EXPECT_TRUE(Skills().IsTaken(won));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Skills().skillSpinner->ActiveSelf());
}

// With every card taken there is nothing to win, and no spin button: the wheel must not hold the run for good.
TEST_F(SkillRuleTest, AWheelWithNothingToOfferLetsTheRunGoOn) {
    LeaveOnly({});
    HoldRunForPanel();
    Skills().OpenSpinner(0);
    game.Step(0.5f);
    EXPECT_FALSE(Skills().skillSpinner->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
}

// Death hides the plane, which ends every timed sequence on it.
TEST_F(SkillRuleTest, EveryCardAtOnceOutlivesADeathAndARevive) {
    for (const auto& card : Skills().allSkillCards) Skills().TakeCard(card);
    game.StepFrames(2);
    // A million health keeps these three in play as targets for the whole test.
    for (float x : {-1.2f, 0.0f, 1.2f}) StillBall({x, 3.5f}, 1e6f, BreakableSizeType::BIG);
    Bot bot(game, {.invulnerable = true});  // it also spins the wheel of a question-mark ball
    bot.Play(3);

    auto contacts = Plane().GetInChildren<PlaneColliderController>(Include::Inactive);
    while (Health().currentHealth > 0) contacts->TakeDamage(true);
    ASSERT_FALSE(Plane().ActiveSelf());
    game.TapWhenReady("WatchAd");
    game.StepUntil([] { return Plane().ActiveSelf() && Time::Scale() == 1; });
    // Beams left from before the death are removed, so the wait below can be met only by a beam
    // that was fired after the revive.
    for (const auto& laser : Scenes::FindAll<Laser>()) laser->KillLaser();
    EXPECT_TRUE(bot.PlayUntil([] { return Live<Laser>() > 0 && Live<TeslaCoilBullet>() > 0; }, 30));
    // The search leaves out inactive objects, so it finds a field only while the pulse has it
    // switched on.
    EXPECT_TRUE(bot.PlayUntil([] { return bool(Plane().GetInChildren<ForceField>()); }, 32));
}

// What one cycling family has out in the field, frame by frame: the times at which that changed, and the most at once.
struct CycleTrack {
    using Change = std::pair<float, int>;  // from then on, so many out

    std::function<int()> count;
    std::vector<Change> changes;
    int most = 0;

    // Logs a count only when it differs from the last one: 0, 0, 4, 4, 0 leaves three entries. The
    // first look is logged whatever it finds, so the list is never empty after it.
    void Look() {
        const int now = count();
        most = std::max(most, now);
        if (changes.empty() || changes.back().second != now) changes.emplace_back(Time::Now(), now);
    }

    // Searches from the newest change back, with one at exactly the given time included. With rise
    // set, only changes that leave something out count. Such a change must exist, because the
    // result is dereferenced unchecked.
    Change LastBefore(float time, bool rise) const {
        const auto before = [&](const Change& change) { return change.first <= time && (!rise || change.second > 0); };
        return *std::ranges::find_if(changes.rbegin(), changes.rend(), before);
    }
    // Looks strictly after the given time. An empty result means not yet, which lets a wait use it
    // as its condition.
    std::optional<Change> FirstAfter(float time, bool rise) const {
        const auto after = [&](const Change& change) { return change.first > time && (!rise || change.second > 0); };
        const auto change = std::ranges::find_if(changes, after);
        return change == changes.end() ? std::nullopt : std::optional(*change);
    }
};

// The state of the three cycles in which the plane is to die. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct DeathMoment {
    const char* name;
    int beams, coils;
    bool fieldOn;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const DeathMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class CycleReviveTest : public SkillRuleTest, public testing::WithParamInterface<DeathMoment> {};

// The laser, the coil and the pulse die with the plane at a moment when all are out in the field, or when all rest. The
// beams and the coil of the cut-off turn burn out on their own time; each cycle stands still while the plane is down,
// and afterwards goes on where it stood: one set at a time, and the pulse's time on and rest kept.
TEST_P(CycleReviveTest, EachCycleGoesOnWhereTheDeathLeftItWithOneSetAtATime) {
    Take({"LaserBeam", "EnhancedBeam", "TwinLasers", "PersistentBeam", "IntensifiedBeam", "TeslaCoil", "ExtraTarget",
          "LongerCharge", "TeslaCoilPowerBoost", "TeslaCoilOv", "MagneticPulse", "HarmfullField", "PowerSurge",
          "ExtendedZone", "MagneticShockwave"});
    const LaserBeam& laser = *Plane().Get<LaserBeam>();
    const TeslaCoil& tesla = *Plane().Get<TeslaCoil>();
    const MagneticPulse& pulse = *Plane().Get<MagneticPulse>();
    SceneObject& field = *Plane().GetInChildren<ForceField>(Include::Inactive)->Object().Parent();  // what it switches
    ASSERT_EQ(field.Parent().Get(), &Plane());
    CycleTrack beams{[] { return Live<Laser>(); }};
    CycleTrack coils{[] { return Live<TeslaCoilBullet>(); }};
    // On and off are tracked as 1 and 0, so the field fits the same log as the counts.
    CycleTrack fieldOn{[&] { return int(field.ActiveSelf()); }};
    // The tracks look before the condition is asked. This order matters: the conditions read the
    // last logged change, which must exist and belong to the current frame.
    auto watch = [&](const std::function<bool()>& until, float most) {
        game.StepUntil(
            [&] {
                for (CycleTrack* track : {&beams, &coils, &fieldOn}) track->Look();
                return until();
            },
            most);
    };

    const DeathMoment& moment = GetParam();
    const auto atMoment = [&] {
        return beams.changes.back().second == moment.beams && coils.changes.back().second == moment.coils &&
               fieldOn.changes.back().second == int(moment.fieldOn);
    };
    // The first 30 seconds are skipped, then the wait goes on until all three cycles match the
    // chosen moment together.
    watch([&] { return Time::Now() > 30 && atMoment(); }, 120);
    const float found = Time::Now();
    watch([&] { return Time::Now() > found + 1; }, 2);  // well inside it
    // A second later the state must still hold. A death right on a switch would leave it unclear
    // which turn was cut off.
    ASSERT_TRUE(atMoment());
    const float died = Time::Now();
    while (Health().currentHealth > 0) Plane().Get<PlaneColliderController>()->TakeDamage(true);
    game.TapWhenReady("WatchAd");
    watch([] { return Plane().ActiveSelf() && Time::Scale() == 1; }, 10);
    const float back = Time::Now();
    const float down = back - died;  // of game time, while the offer came up
    EXPECT_NEAR(down, 0.5f, 0.05f);
    if (moment.fieldOn) {
        // The field went with the plane and came back with it, and has to find what is inside it anew.
        Ref<Brekable> ball = StillBall(Plane().Position() + Vec3{1, 0}, 1e6f, BreakableSizeType::BIG);
        ball->canTakeHitVelocity = false;
        const float placed = Time::Now();
        watch([&] { return Time::Now() > placed + 0.5f; }, 1);
        EXPECT_EQ(Count(pulse.colliderList), 1);
    }
    watch(
        [&] { return beams.FirstAfter(back, true) && coils.FirstAfter(back, true) && fieldOn.FirstAfter(back, false); },
        40);

    // If a revive started a new set beside the one still burning out, these peaks would be higher,
    // such as 8 beams or 2 coils.
    EXPECT_EQ(beams.most, 4);
    EXPECT_EQ(coils.most, 1);
    // The next set comes when the cut-off turn would have ended, later only by the time that the plane was down.
    constexpr float kFrames = 0.05f;
    const CycleTrack::Change nextBeams = *beams.FirstAfter(back, true);
    // A beam turn is its life plus its cooldown, counted from when the set came out. Say a set
    // came out at 36 with 4 + 6 seconds to its turn, and the plane was down for 0.5: the next is
    // due at 46.5.
    EXPECT_NEAR(nextBeams.first, beams.LastBefore(died, true).first + laser.lifeTime + laser.cooldown + down, kFrames);
    EXPECT_EQ(nextBeams.second, 4);
    // The coil's turn is its cooldown alone, counted from when it came out; its own life is not
    // added.
    EXPECT_NEAR(coils.FirstAfter(back, true)->first, coils.LastBefore(died, true).first + tesla.cooldown + down,
                kFrames);
    const auto [switched, wasOn] = fieldOn.LastBefore(died, false);
    EXPECT_EQ(wasOn, int(moment.fieldOn));
    // A field that was on has the rest of its life left, and one that was off the rest of its
    // cooldown. Either is counted from the last switch before the death.
    EXPECT_NEAR(fieldOn.FirstAfter(back, false)->first, switched + (wasOn ? pulse.lifeTime : pulse.cooldown) + down,
                kFrames);
}

// The first case needs four beams, one coil and the field out together, the second nothing at all.
// The last argument turns each case's name into the end of its test's name.
INSTANTIATE_TEST_SUITE_P(Revives, CycleReviveTest,
                         testing::Values(DeathMoment{"WhileAllAreOut", 4, 1, true},
                                         DeathMoment{"WhileAllRest", 0, 0, false}),
                         [](const testing::TestParamInfo<DeathMoment>& info) { return info.param.name; });

}  // namespace
