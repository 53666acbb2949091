// Fights every boss of the catalogue: through two whole sequences, each of its behaviours must be seen to act, and a
// few seconds after it is killed in the middle of an attack nothing that it fired may be left burning. A behaviour
// whose signs another behaviour of the same boss also leaves is fought once more alone, without that other one.

#include <bitset>
#include <map>
#include <set>

#include "bosses/boss.h"
#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/boss_path_moves.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "bosses/projectiles/boss_crystals.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_display.h"
#include "content/breakables/level_catalogue.h"
#include "content/modes/boss_rush.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/spline_path.h"
#include "engine/ui/canvas.h"
#include "modes/boss_rush/vovazuv_stage_data.h"
#include "support/quiet_level_test.h"

namespace {

// What a behaviour leaves in the field when it acts.
enum Sign {
    kBalls,
    kHeldDummies,
    kThrownDummies,
    kLaserObstacles,
    kBombs,
    kPomegranates,
    kCrystals,
    kHealing,
    kBeams,
    kWarnings,
    kBullets,
    kPatterns,
    kHoles,
    kSpecialBalls,
    kMoving,
    kSignCount
};
using Signs = std::bitset<kSignCount>;

const std::map<std::string, std::vector<Sign>>& SignsOfBehaviours() {
    static const std::map<std::string, std::vector<Sign>> kSigns{
        {"BossMiniBrekableSpawner", {kBalls}},
        {"BossDropBrekable", {kBalls}},
        {"BossRainDrop", {kBalls}},
        {"BossTowardsMiniBulletSpawner", {kBalls}},
        {"BossBurst", {kBalls}},
        {"BossBurstParallel", {kBalls}},
        {"BossScatter", {kBalls}},
        {"BossBrekableSpawnerOnHit", {kBalls}},
        {"BossBrekableWall", {kBalls}},
        {"BossWallBuilder", {kBalls}},
        {"BossGatekeeperSequence", {kBalls}},
        {"BossFanFire", {kBalls}},
        {"BossClusterMinesSequence", {kBalls}},
        {"BossSnakeShapeDropBrekableBehaviour", {kBalls, kMoving}},
        {"BossBigBrain", {kBalls}},
        {"BossSideScreenBomber", {kHoles}},
        {"BossBombThrower", {kBombs}},
        {"BossLaserProjectile", {kLaserObstacles}},
        {"BossPomegranateShooter", {kPomegranates}},
        {"BossThreeShield", {kCrystals}},
        {"BossBrekableHealer", {kCrystals, kHealing}},
        {"BossTubeHealer", {kHealing}},
        {"BossRevolver", {kThrownDummies}},
        {"BossShieldBreakable", {kThrownDummies}},
        {"BossDownLabyrent", {kThrownDummies}},
        {"BossMultipleProjectThrower", {kThrownDummies}},
        {"BossWithTwoArm", {kThrownDummies}},
        {"BossDummyShieldSequence", {kThrownDummies}},
        {"BossBreakableCircle", {kHeldDummies}},
        {"BossOrbitalShield", {kHeldDummies}},
        {"BossExplodeBehaviour", {kHeldDummies}},
        {"BossLaser", {kBeams, kWarnings}},
        {"BossSingleLaser", {kBeams, kWarnings}},
        {"BossEyeLaser", {kBeams, kWarnings}},
        {"BossPortalLaserBehaviour", {kBeams, kWarnings}},
        {"BossLaserCrossfireSequence", {kBeams, kWarnings}},
        {"LaserArmBehaviour", {kBeams}},
        {"BossLaserBombBehaviourSequence", {kBeams, kWarnings}},
        {"BossLaserBombBehaviourRotateSequence", {kBeams, kWarnings}},
        {"BossRotateLaserBombBehaviour", {kBeams}},
        {"BossLaserLabyrent", {kPatterns}},
        {"BossSpiralLaserSequence", {kLaserObstacles}},
        {"BossWideLaserSequence", {kLaserObstacles}},
        {"BossFollowBehaviour", {kMoving}},
        {"BossFollowPathBehaviour", {kMoving}},
        {"BossFollowPathBehaviourOrderedSequence", {kMoving}},
        {"BossDashBehaviour", {kMoving, kWarnings}},
        {"BossPhantomDashSequence", {kMoving, kBullets}},
        {"BossPatternArc", {kBullets}},
        {"BossRadialPatternSpawner", {kBullets}},
        {"BossMachineGunSequence", {kBullets}},
        {"BossShockwaveBehaviour", {kBullets}},
        {"BossSniperWaveSequence", {kBullets}},
        {"BossSniperTurretsSequence", {kSpecialBalls, kWarnings}},
        {"BossReflectingOrbsSequence", {kSpecialBalls}},
    };
    return kSigns;
}

constexpr float kFieldHalfHeight = 5;
constexpr float kSampleTime = 0.1f;
constexpr float kLongestFight = 100;
constexpr float kAlwaysOnFight = 26;  // two cycles of the slowest thrower
constexpr float kAfterDeath = 11;     // a falling laser star lasts ten seconds
constexpr float kHitShare = 0.002f;   // of the boss's health, ten times a second

// The top of the field that the run's top bar and the boss's health leave free.
constexpr float kUnderTheTopBar = kFieldHalfHeight - kBossBarBottom * Canvas::kWorldUnitsPerCanvasUnit;

bool Any(auto found) {
    return !found.empty();
}

std::vector<Ref<LineRenderer>> BurningLines() {
    std::vector<Ref<LineRenderer>> lines;
    for (const RendererRegistry::Entry& entry : PerLaunch<RendererRegistry>().Renderers()) {
        auto* line = dynamic_cast<LineRenderer*>(entry.renderer);
        if (line && line->IsLive() && line->sortingLayer == SortingLayers::Danger && line->color.a > 0)
            lines.emplace_back(line);
    }
    return lines;
}

bool IsSpecial(const Brekable& ball) {
    return ball.poolTag == BossSniperTurretsSequence::turretPrefabTag ||
           ball.poolTag == BossReflectingOrbsSequence::specialOrbTag;
}

bool SpecialBallsOut() {
    return std::ranges::any_of(Scenes::FindAll<Brekable>(), [](const Ref<Brekable>& ball) { return IsSpecial(*ball); });
}

// The behaviours of a boss, in the order of its components.
std::vector<Component*> BehavioursOf(const Boss& boss) {
    std::vector<Component*> behaviours;
    for (Component* component : boss.Object().Components()) {
        if (dynamic_cast<const IBossBehaviour*>(component) || dynamic_cast<const ISequentialBossBehaviour*>(component))
            behaviours.push_back(component);
    }
    return behaviours;
}

// None for a behaviour of the catalogue that this file does not know: the whole fight reports that.
Signs KnownSignsOf(const Component& behaviour) {
    Signs signs;
    const auto found = SignsOfBehaviours().find(ClassName(typeid(behaviour)));
    if (found != SignsOfBehaviours().end())
        for (Sign sign : found->second) signs.set(sign);
    return signs;
}

Signs SignsOf(const Component& behaviour) {
    EXPECT_TRUE(SignsOfBehaviours().contains(ClassName(typeid(behaviour))))
        << ClassName(typeid(behaviour)) << " has no sign to look for";
    return KnownSignsOf(behaviour);
}

// The other behaviours of the boss that leave a sign of `alone`.
std::vector<Component*> SharingSigns(const std::vector<Component*>& behaviours, const Component& alone) {
    std::vector<Component*> sharing;
    for (Component* other : behaviours) {
        if (other != &alone && (KnownSignsOf(*other) & KnownSignsOf(alone)).any()) sharing.push_back(other);
    }
    return sharing;
}

// Whether every sign of `alone` is left by some other behaviour too, so that the whole fight cannot show it acting.
bool HiddenInTheWholeFight(const std::vector<Component*>& behaviours, const Component& alone) {
    Signs others;
    for (const Component* other : behaviours)
        if (other != &alone) others |= KnownSignsOf(*other);
    return (KnownSignsOf(alone) & ~others).none();
}

class BossFight : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(1); }  // before the devil trade, which would stop the time after the boss

    static Signs Expected(const Boss& boss) {
        Signs expected;
        for (const Component* behaviour : BehavioursOf(boss)) expected |= SignsOf(*behaviour);
        return expected;
    }

    Signs Seen(const Boss& boss) {
        Signs seen;
        seen[kBalls] = std::ranges::any_of(Balls(), [](const Ref<Brekable>& ball) { return !IsSpecial(*ball); });
        for (const Ref<BossDummyBrekable>& dummy : Scenes::FindAll<BossDummyBrekable>())
            (dummy->Held() ? seen[kHeldDummies] : seen[kThrownDummies]) = true;
        seen[kLaserObstacles] = Any(Scenes::FindAll<LaserBrekableProjectile>());
        seen[kBombs] = Any(Scenes::FindAll<BossBombBreakable>());
        seen[kPomegranates] = Any(Scenes::FindAll<BossPomegranateBrekable>());
        seen[kCrystals] = Any(Scenes::FindAll<BossShieldProjectile>()) || Any(Scenes::FindAll<BossHealerBrekable>());
        seen[kHealing] = boss.CurrentHealth() > lastHealth;
        seen[kBeams] = std::ranges::any_of(Scenes::FindAll<EnemyLaser>(), [](const Ref<EnemyLaser>& beam) {
            Ref<LineRenderer> line = beam->Get<LineRenderer>();
            return line && line->IsLive();
        });
        seen[kWarnings] = std::ranges::any_of(
            BurningLines(), [](const Ref<LineRenderer>& line) { return !line->Object().Has<EnemyLaser>(); });
        seen[kBullets] = Any(Physics::OverlapBox({}, {6, 2 * kFieldHalfHeight}, 0, Layers::PlaneDamager));
        seen[kPatterns] = Any(Scenes::FindAll<SpawnedBossLaserPatern>());
        seen[kHoles] = Any(Scenes::FindAll<BlackHoleSpawner>());
        seen[kSpecialBalls] = SpecialBallsOut();
        seen[kMoving] = Distance(boss.Position(), arrivedAt) > 0.3f;
        lastHealth = boss.CurrentHealth();
        return seen;
    }

    // The highest reach of what circles the boss or hangs on it.
    static float HighestHeld() {
        float highest = -kFieldHalfHeight;
        const auto reach = [&](const Component& held) {
            if (Ref<Collider> outline = held.Get<Collider>()) highest = std::max(highest, outline->WorldBounds().max.y);
        };
        for (const Ref<BossDummyBrekable>& dummy : Scenes::FindAll<BossDummyBrekable>())
            if (dummy->Held()) reach(*dummy);
        for (const Ref<BossShieldProjectile>& crystal : Scenes::FindAll<BossShieldProjectile>()) reach(*crystal);
        return highest;
    }

    // What must be gone a few seconds after the boss: its beams, warnings, turrets and laser bombs.
    static std::vector<std::string> LeftBurning() {
        std::vector<std::string> left;
        for (const Ref<LineRenderer>& line : BurningLines()) left.push_back("line " + line->Object().Path());
        if (SpecialBallsOut()) left.emplace_back("a turret or orb");
        if (Any(Scenes::FindAll<BossLaserBomb>())) left.emplace_back("a laser bomb");
        if (Any(Scenes::FindAll<LaserRotateBomb>())) left.emplace_back("a laser star");
        if (Any(Scenes::FindAll<SpawnedBossLaserPatern>())) left.emplace_back("a laser pattern");
        return left;
    }

    static void BreakShields() {
        for (const Ref<BossShieldProjectile>& crystal : Scenes::FindAll<BossShieldProjectile>())
            crystal->HitByPercent(1);
    }

    Vec3 arrivedAt;
    float lastHealth = 0;
};

class BossFightTest : public BossFight, public testing::WithParamInterface<std::string> {};

TEST_P(BossFightTest, ActsThroughTwoSequencesAndLeavesNothingBurning) {
    ASSERT_TRUE(Spawner().CallBossNow(BossNamed(GetParam())));
    Ref<Boss> boss = Spawner().currentBoss;
    game.StepUntil([&] { return boss->bossCanGetHit; });
    arrivedAt = boss->Position();
    lastHealth = boss->CurrentHealth();
    const Signs expected = Expected(*boss);

    Signs seen;
    float highestHeld = -kFieldHalfHeight;
    const bool inSteps = !boss->orderedSequence.empty();
    for (float fight = 0; fight < (inSteps ? kLongestFight : kAlwaysOnFight); fight += kSampleTime) {
        if (inSteps && boss->SequencesPlayed() >= 2) break;
        boss->Hit(boss->BaseHealth() * kHitShare, {});
        game.Step(kSampleTime);
        seen |= Seen(*boss);
        highestHeld = std::max(highestHeld, HighestHeld());
    }
    EXPECT_TRUE(!inSteps || boss->SequencesPlayed() >= 2);
    for (int sign = 0; sign < kSignCount; ++sign) EXPECT_TRUE(!expected[sign] || seen[sign]) << "sign " << sign;
    EXPECT_LT(highestHeld, kUnderTheTopBar) << "what it holds passes behind the top bar";

    // In the middle of its next attack.
    game.Step(1.5f);
    BreakShields();
    ASSERT_TRUE(boss->Hit(1e30f, {}));
    game.Step(kAfterDeath);
    EXPECT_EQ(LeftBurning(), std::vector<std::string>{});
}

// The behaviour at this place among the boss's own, fought without the others that leave the same signs.
class LoneBehaviourTest : public BossFight, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    const std::string& BossName() const { return std::get<0>(GetParam()); }
    int Place() const { return std::get<1>(GetParam()); }

    // Takes `others` off the boss before it arrives, and out of its sequence.
    static void TakeAway(Boss& boss, const std::vector<Component*>& others) {
        const auto isOther = [&](const Ref<Component>& component) {
            return std::ranges::find(others, component.Get()) != others.end();
        };
        std::erase_if(boss.orderedSequence, [&](const BossBehaviourSlot& slot) { return isOther(slot.component); });
        for (BossBehaviourSlot& slot : boss.orderedSequence) std::erase_if(slot.parallelBehaviours, isOther);
        for (Component* other : others) other->Remove();
    }
};

TEST_P(LoneBehaviourTest, ActsOnItsOwn) {
    ASSERT_TRUE(Spawner().CallBossNow(BossNamed(BossName())));
    Ref<Boss> boss = Spawner().currentBoss;
    const std::vector<Component*> behaviours = BehavioursOf(*boss);
    ASSERT_LT(Place(), Count(behaviours));
    Component& alone = *behaviours.at(Place());
    const Signs signs = SignsOf(alone);
    const std::string name = ClassName(typeid(alone));
    TakeAway(*boss, SharingSigns(behaviours, alone));
    game.StepUntil([&] { return boss->bossCanGetHit; });
    arrivedAt = boss->Position();
    lastHealth = boss->CurrentHealth();

    Signs seen;
    for (float fight = 0; fight < kLongestFight && (seen & signs) != signs; fight += kSampleTime) {
        boss->Hit(boss->BaseHealth() * kHitShare, {});
        game.Step(kSampleTime);
        seen |= Seen(*boss);
    }
    EXPECT_EQ(seen & signs, signs) << name << " on " << BossName();
}

// A boss that streams balls along a section of its looping path: the stream stops where the section ends, every lap.
// An end at or beyond the loop's length is never passed, for the distance wraps there first.
class PathStreamTest : public BossFight, public testing::WithParamInterface<std::string> {};

TEST_P(PathStreamTest, PausesOnEveryLap) {
    ASSERT_TRUE(Spawner().CallBossNow(BossNamed(GetParam())));
    Ref<Boss> boss = Spawner().currentBoss;
    const BossBurst& burst = *boss->Get<BossBurst>();
    const float loop = PathInTheField(boss->Object())->Length();
    EXPECT_LT(burst.endDistance, loop);
    const float lap = loop / boss->Get<BossFollowPathBehaviour>()->speed;
    game.StepUntil([&] { return boss->bossCanGetHit; });

    // When each ball of the stream comes out of the boss, over four laps.
    std::vector<float> launches;
    std::set<const Brekable*> before;
    constexpr float kFrame = 1 / 60.0f;
    for (float fight = 0; fight < 4 * lap; fight += kFrame) {
        game.StepFrames();
        std::set<const Brekable*> now;
        for (const Ref<Brekable>& ball : Balls()) {
            now.insert(ball.Get());
            if (!before.contains(ball.Get()) && Distance(ball->Position(), boss->Position()) < 0.5f)
                launches.push_back(fight);
        }
        before = std::move(now);
    }
    int pauses = 0;
    for (size_t i = 1; i < launches.size(); ++i) pauses += launches[i] - launches[i - 1] > 1;
    EXPECT_GE(Count(launches), 12) << "three balls a lap at least";
    EXPECT_GE(pauses, 3) << "a pause of a second at least, every lap";
}

std::vector<std::string> BossesThatStreamAlongTheirPaths() {
    const Engine builder;  // the bosses are only put together, never started
    std::vector<std::string> names;
    for (const Template& recipe : AllBosses()) {
        SceneObject& object = InstantiateInactive(recipe);
        if (object.Get<BossBurst>()) names.push_back(recipe.name);
        object.Destroy();
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, PathStreamTest, testing::ValuesIn(BossesThatStreamAlongTheirPaths()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The roster: whom the player meets, and what they carry.

// Their Kill does not stop them, so they must run for the whole fight and never for one step.
const std::set<std::string> kAlwaysOn{"BossBombThrower",
                                      "BossLaserProjectile",
                                      "BossPomegranateShooter",
                                      "BossRevolver",
                                      "BossBreakableCircle",
                                      "BossShieldBreakable",
                                      "BossDownLabyrent",
                                      "BossMultipleProjectThrower",
                                      "BossWithTwoArm",
                                      "BossBigBrain",
                                      "BossSingleLaser",
                                      "BossLaserLabyrent",
                                      "LaserArmBehaviour",
                                      "BossThreeShield",
                                      "BossBrekableHealer",
                                      "BossBrekableWall",
                                      "BossBurst",
                                      "BossBrekableSpawnerOnHit"};

constexpr float kMoveIn = 1.5f;
constexpr int kBehaviourClasses = 55;
constexpr int kBossRushSets = 32;

std::set<std::string> NamesOf(const std::vector<Component*>& behaviours) {
    std::set<std::string> names;
    for (const Component* behaviour : behaviours) names.insert(ClassName(typeid(*behaviour)));
    return names;
}

using BossRosterTest = BossFight;

TEST_F(BossRosterTest, EveryBehaviourSitsOnABossThatAPlayerMeets) {
    std::set<std::string> inCampaign;
    for (const LevelEntry& level : ReadLevels()) inCampaign.insert(level.bosses.begin(), level.bosses.end());
    std::set<std::string> inBossRush;
    for (const auto& stage : BossRushStages()) {
        for (const Template& boss : stage->bossPrefabs) inBossRush.insert(boss.name);
    }

    std::set<std::string> behaviours, bossRushBehaviours, hulls;
    std::set<std::set<std::string>> bossRushSets;
    const std::vector<Template> bosses = AllBosses();
    EXPECT_GE(Count(bosses), 45);
    for (const Template& recipe : bosses) {
        SCOPED_TRACE(recipe.name);
        SceneObject& object = Instantiate(recipe, {0, 20});
        const Boss& boss = *object.Get<Boss>();
        EXPECT_TRUE(inCampaign.contains(recipe.name)) << "the campaign never shows it";
        const std::set<std::string> names = NamesOf(BehavioursOf(boss));
        behaviours.insert(names.begin(), names.end());
        if (inBossRush.contains(recipe.name)) {
            bossRushBehaviours.insert(names.begin(), names.end());
            bossRushSets.insert(names);
        }
        if (Ref<SceneObject> body = object.FindChild("Body")) hulls.insert(body->Get<SpriteRenderer>()->sprite.Name());

        // The boss rush tunes a boss once it has arrived: a first move that started at once would miss that.
        if (!boss.orderedSequence.empty()) {
            EXPECT_GT(boss.orderedSequence.front().waitBefore, 0);
        }
        for (const BossBehaviourSlot& slot : boss.orderedSequence) {
            for (const Ref<Component>& parallel : slot.parallelBehaviours)
                EXPECT_FALSE(kAlwaysOn.contains(ClassName(typeid(*parallel)))) << ClassName(typeid(*parallel));
        }
        // A countdown that ends before the boss has arrived places a second set, which is never thrown.
        for (const Ref<BossHeldSet>& set : object.GetAll<BossHeldSet>()) {
            EXPECT_GT(set->rotationDuration, kMoveIn + 1);
        }
        object.Destroy();
    }

    std::set<std::string> catalogue;
    for (const auto& [name, signs] : SignsOfBehaviours()) catalogue.insert(name);
    EXPECT_EQ(Count(catalogue), kBehaviourClasses);
    EXPECT_EQ(behaviours, catalogue);
    EXPECT_EQ(Count(bossRushSets), kBossRushSets);
    EXPECT_EQ(Count(bossRushBehaviours), kBossRushSets);
    EXPECT_GE(Count(hulls), 15);
}

std::vector<std::string> BossNames() {
    std::vector<std::string> names;
    for (const Template& boss : AllBosses()) names.push_back(boss.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossFightTest, testing::ValuesIn(BossNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Each behaviour that the whole fight cannot tell apart from the others of its boss, by boss and place among them.
std::vector<std::tuple<std::string, int>> BehavioursToFightAlone() {
    const Engine builder;  // the bosses are only put together, never started
    std::vector<std::tuple<std::string, int>> cases;
    for (const Template& recipe : AllBosses()) {
        SceneObject& object = InstantiateInactive(recipe);
        const std::vector<Component*> behaviours = BehavioursOf(*object.Get<Boss>());
        for (int place = 0; place < Count(behaviours); ++place) {
            if (HiddenInTheWholeFight(behaviours, *behaviours[place])) cases.emplace_back(recipe.name, place);
        }
        object.Destroy();
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, LoneBehaviourTest, testing::ValuesIn(BehavioursToFightAlone()),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
