// Bosses that throw or hold numbered things for the player to shoot down.

#include "bosses/moves/balls/boss_walls.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/boss_path_moves.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/held/boss_with_two_arm.h"
#include "bosses/moves/specials/boss_mines.h"
#include "bosses/moves/throwers/boss_big_brain.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "content/bosses/roster/roster_steps.h"
#include "content/widgets/world_art.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Holds a thrown thing in its mouth: a red sting.
void Lancer(BossBuilder& boss) {
    boss.Look(Hulls::Wasp(), {.body = Palette::Magenta, .limbs = Palette::Violet, .eyes = Palette::Red});
    boss.Health(40);
    boss.Part("Lance", "bosses/parts/laser_bar", Palette::Red, {0, -0.95f}).Object().SetLocalScale(0.5f);
    Toss(boss, 2.2f);
    auto& lances = boss.Always<BossLaserProjectile>();
    lances.laserProjectilePrefab = BossParts::LaserObstacle();
    lances.firstShotFireRate = 2;
    lances.defaultFireRate = 3;
    lances.firePower = 2.2f;
}

// Throws bombs that burst where the red marks are.
void Bombardier(BossBuilder& boss) {
    boss.Look(Hulls::Crab(),
              {.body = Palette::Orange, .limbs = Palette::Red, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    boss.Part("Bomb", "bosses/parts/bomb", Palette::Orange, {0, -0.85f}).Object().SetLocalScale(0.45f);
    Toss(boss, 2.5f);
    auto& bombs = boss.Always<BossBombThrower>();
    bombs.splitBombPrefab = BossParts::Bomb();
    bombs.firstShotFireRate = 2;
    bombs.defaultFireRate = 4;
    bombs.bombSplitCount = 5;
}

// Opens black holes that spit balls.
void Voidcaller(BossBuilder& boss) {
    boss.Look(Hulls::Squid(), {.body = Palette::Violet, .limbs = Palette::Magenta, .eyes = Palette::Cyan});
    boss.Health(45);
    Toss(boss, 2.5f);
    auto& holes = boss.Always<BossSideScreenBomber>();
    holes.blackHole = BossParts::BlackHole();
    holes.firstSpawnRate = 2;
    holes.spawnRate = 8;
    holes.holeLifeTime = 5;
    holes.holeSpawnRate = 0.7f;
}

// Its brain swells with every hit and bursts into balls.
void Cortex(BossBuilder& boss) {
    boss.Look(Hulls::Dome(),
              {.body = Palette::Violet, .limbs = Palette::Blue, .trim = Palette::Cyan, .eyes = Palette::Gold});
    boss.Health(45);
    SpriteRenderer& brain = boss.Part("Brain", "bosses/parts/brain", Palette::Magenta, {0, 0.52f}, 1);
    Toss(boss, 2.5f);
    auto& burst = boss.Always<BossBigBrain>();
    burst.brain = brain.Object();
    burst.brainSprite = brain;
    burst.startColorBrain = Palette::Magenta;
    burst.endColorBrain = Palette::Red.Scaled(1.4f);
    // A few large bursts, each with time to clear or dodge it before the next: the boss rush makes each burst many
    // larger balls, which more often than at each quarter of its health would fill the field.
    burst.brainExplodePercentageOfHealth = 0.25f;
    burst.explodeBallCount = 12;
    burst.explodeParticle = AddParticles(brain.Object(), "Burst", SparkBurst(24, 1.2f), {.color = Palette::Magenta});
    burst.explodeParticle->settings.playOnEnable = false;
}

// Lobs pomegranates that burst into small balls when shot.
void Orchard(BossBuilder& boss) {
    boss.Look(Hulls::Jelly(),
              {.body = Palette::Magenta, .limbs = Palette::Green, .trim = Palette::Gold, .eyes = Palette::Green});
    boss.Health(45);
    Toss(boss, 2.6f);
    auto& lobs = boss.Always<BossPomegranateShooter>();
    lobs.pomegranateBrekable = BossParts::Pomegranate();
    lobs.firstShotFireRate = 2;
    lobs.defaultFireRate = 3.5f;
}

// A ring of dummies orbits it and flies outward all at once.
void Halo(BossBuilder& boss) {
    boss.Look(Hulls::Prism(),
              {.body = Palette::Blue, .limbs = Palette::Cyan, .trim = Palette::Violet, .eyes = Palette::Gold});
    boss.Health(45);
    boss.StandLower(1.3f);
    auto& ring = boss.Always<BossShieldBreakable>();
    ring.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Orange);
    ring.shieldCount = 6;
    ring.radius = 1.7f;
    ring.rotationDuration = 4.5f;
    ring.firePower = 2.6f;
    ring.rotationSpeed = 40;
}

// Its cylinder turns after every shot.
void Chamber(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(), {.body = Palette::Gold, .limbs = Palette::Orange, .eyes = Palette::Red});
    boss.Health(45);
    boss.StandLower(0.95f);
    auto& revolver = boss.Always<BossRevolver>();
    revolver.rotationParent = boss.Point("Cylinder", {});
    revolver.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Red);
    revolver.shieldCount = 6;
    revolver.radius = 1.5f;
    revolver.rotationDuration = 3.5f;
    revolver.firePower = 3;
}

// Hangs a curtain of dummies across the field and throws them one by one.
void Curtain(BossBuilder& boss) {
    boss.Look(Hulls::Spider(), {.body = Palette::Green, .limbs = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 2.6f);
    auto& row = boss.Always<BossDownLabyrent>();
    row.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Orange);
    row.shieldCount = 5;
    row.rotationDuration = 4;
    row.firePower = 3;
}

// Two arms, two heavy dummies, thrown in turn.
void Juggler(BossBuilder& boss) {
    boss.Look(Hulls::Mantis(), {.body = Palette::Gold, .limbs = Palette::Orange, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 2.6f);
    auto& arms = boss.Always<BossWithTwoArm>();
    arms.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Red);
    arms.firePower = 3;
    for (const auto& [name, x, angle] : {std::tuple{"LeftArm", -0.5f, 200.0f}, {"RightArm", 0.5f, -20.0f}}) {
        SceneObject& arm = AddArm(boss, name, {x, -0.5f}, angle, Palette::Orange);
        SceneObject& hand = arm.AddChild("Hand");
        hand.SetLocalPosition({1.3f, 0});
        (x < 0 ? arms.leftArm : arms.rightArm) = arm;
        (x < 0 ? arms.leftThrowPos : arms.rightThrowPos) = hand;
    }
}

// Rows of heavy balls fall with one gap: find it.
void Rampart(BossBuilder& boss) {
    boss.Look(Hulls::Fortress(), {.body = Palette::Gold, .limbs = Palette::Orange, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 3);
    auto& wall = boss.Always<BossBrekableWall>();
    wall.brekableXPoses = {-1.8f, -0.9f, 0, 0.9f, 1.8f};
    wall.fireDuration = 8;
}

// Builds walls under itself and lays rows of stones about the gate.
void Gatekeeper(BossBuilder& boss) {
    boss.Look(Hulls::Spider(),
              {.body = Palette::Gold, .limbs = Palette::Orange, .trim = Palette::Red, .eyes = Palette::Cyan});
    boss.Health(45);
    auto& walls = boss.Always<BossWallBuilder>();
    // A wall spans the field, and each of its balls holds seconds of the player's fire: time to break one open before
    // the next wall comes.
    walls.spawnDuration = 9;
    walls.spacing = 1.2f;
    walls.pushSpeed = 1.5f;
    auto& gate = boss.Step<BossGatekeeperSequence>({.waitBefore = 1, .waitAfter = 3});
    // Stones side by side, the top row under the bars at the top of the screen and the wings within its edges.
    gate.topStoneCount = 5;
    gate.topRowWidth = 3.6f;
    gate.topRowOffsetY = 0.7f;
    gate.sideStoneCount = 3;
    gate.sideWingWidth = 1;
    gate.sideOffsetX = 1.55f;
    gate.sideOffsetY = -1.2f;
}

// Creeps after the plane and throws the dummies at its points.
void Stalker(BossBuilder& boss) {
    boss.Look(Hulls::Mantis(), {.body = Palette::Green, .limbs = Palette::Cyan, .eyes = Palette::Red});
    boss.Health(45);
    boss.Always<BossFollowBehaviour>().movementSpeed = 0.2f;
    auto& thrower = boss.Always<BossMultipleProjectThrower>();
    thrower.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Red);
    thrower.spawningPoses = {boss.Point("Left", {-1.2f, -0.8f}), boss.Point("Middle", {0, -1.2f}),
                             boss.Point("Right", {1.2f, -0.8f})};
    thrower.rotationDuration = 3.5f;
    thrower.firePower = 2.6f;
}

}  // namespace

std::vector<BossRecipe> Throwers() {
    return {{"Lancer", Lancer},   {"Bombardier", Bombardier}, {"Voidcaller", Voidcaller},
            {"Cortex", Cortex},   {"Orchard", Orchard},       {"Halo", Halo},
            {"Chamber", Chamber}, {"Curtain", Curtain},       {"Juggler", Juggler},
            {"Rampart", Rampart}, {"Gatekeeper", Gatekeeper}, {"Stalker", Stalker}};
}
