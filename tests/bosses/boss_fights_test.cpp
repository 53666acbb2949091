// Fights every boss of the catalogue: through two whole sequences, each of its behaviours must be seen to act, and a
// few seconds after it is killed in the middle of an attack nothing that it fired may be left burning.

#include <bitset>
#include <map>

#include "bosses/boss.h"
#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "bosses/projectiles/boss_crystals.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_display.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer_registry.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/canvas.h"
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

bool SpecialBallsOut() {
    return std::ranges::any_of(Scenes::FindAll<Brekable>(), [](const Ref<Brekable>& ball) {
        return ball->poolTag == BossSniperTurretsSequence::turretPrefabTag ||
               ball->poolTag == BossReflectingOrbsSequence::specialOrbTag;
    });
}

class BossFightTest : public QuietLevelTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { EnterLevel(1); }  // before the devil trade, which would stop the time after the boss

    Signs Expected(const Boss& boss) {
        Signs expected;
        for (const Component* component : boss.Object().Components()) {
            if (!dynamic_cast<const IBossBehaviour*>(component) &&
                !dynamic_cast<const ISequentialBossBehaviour*>(component))
                continue;
            const std::string name = ClassName(typeid(*component));
            const auto found = SignsOfBehaviours().find(name);
            EXPECT_NE(found, SignsOfBehaviours().end()) << name << " has no sign to look for";
            if (found != SignsOfBehaviours().end())
                for (Sign sign : found->second) expected.set(sign);
        }
        return expected;
    }

    Signs Seen(const Boss& boss) {
        Signs seen;
        seen[kBalls] = !Balls().empty();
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
    std::cerr << GetParam() << " expected " << expected << " seen " << seen << " t " << Time::Now() << "\n";
    for (int sign = 0; sign < kSignCount; ++sign) EXPECT_TRUE(!expected[sign] || seen[sign]) << "sign " << sign;
    EXPECT_LT(highestHeld, kUnderTheTopBar) << "what it holds passes behind the top bar";

    // In the middle of its next attack.
    game.Step(1.5f);
    BreakShields();
    ASSERT_TRUE(boss->Hit(1e30f, {}));
    game.Step(kAfterDeath);
    EXPECT_EQ(LeftBurning(), std::vector<std::string>{});
}

std::vector<std::string> BossNames() {
    std::vector<std::string> names;
    for (const Template& boss : AllBosses()) names.push_back(boss.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossFightTest, testing::ValuesIn(BossNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
