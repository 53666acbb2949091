// Bosses that fire beams. Every beam is warned of by a red line before it burns.

#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/lasers/boss_aimed_lasers.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/lasers/boss_laser_sprays.h"
#include "bosses/moves/lasers/boss_portal_lasers.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "content/bosses/roster/roster_steps.h"
#include "content/widgets/world_art.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr float kArmBeamReach = 3.5f;  // the lower field stays safe
constexpr float kEyeBeamReach = 6.5f;  // so does its bottom edge

Ref<LineRenderer> AimLine(BossBuilder& boss, std::string name) {
    Ref<LineRenderer> line = BossParts::AddWarningLine(boss.Object(), std::move(name)).Get<LineRenderer>();
    line->points = {{}, {}};
    line->SetEnabled(false);
    line->material.emission = 13;
    return line;
}

// One beam from its eye, aimed at the plane: move when its line flares.
void AddSingleLaser(BossBuilder& boss, Vec2 eye) {
    auto& laser = boss.Always<BossSingleLaser>();
    laser.lineRenderer = AimLine(boss, "AimLine");
    laser.laserFirePoint = boss.Point("AimPoint", {});
    laser.laser = BossParts::AddBeam(boss.Object(), "Beam", eye).Get<EnemyLaser>();
    laser.laser->Object().SetActive(false);
    laser.laserPrepDuration = 2;
    laser.laserCooldown = 3;
}

void Cyclops(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(),
              {.body = Palette::Violet, .limbs = Palette::Magenta, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(40);
    Toss(boss, 2.4f);
    AddSingleLaser(boss, {0, 0});
}

// A beam from the eye, and bombs from the towers.
void Sentinel(BossBuilder& boss) {
    boss.Look(Hulls::Fortress(),
              {.body = Palette::Red, .limbs = Palette::Gold, .trim = Palette::Orange, .eyes = Palette::Red});
    boss.Health(50);
    Toss(boss, 2.6f);
    AddSingleLaser(boss, {0, 0.1f});
    auto& bombs = boss.Always<BossBombThrower>();
    bombs.splitBombPrefab = BossParts::Bomb();
    bombs.firstShotFireRate = 3;
    bombs.defaultFireRate = 5;
    bombs.bombSplitCount = 4;
}

// Four beams from its towers sweep the bottom of the field, lock and fire.
void Warden(BossBuilder& boss) {
    boss.Look(Hulls::Fortress(),
              {.body = Palette::Blue, .limbs = Palette::Cyan, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 2.5f);
    auto& lasers = boss.Always<BossLaser>();
    lasers.laserCount = 4;
    int index = 0;
    for (Vec2 at : {Vec2{-1.21f, -0.5f}, {1.21f, -0.5f}, {-0.45f, -0.72f}, {0.45f, -0.72f}}) {
        const std::string number = std::to_string(index++);
        lasers.lineRenderers.push_back(AimLine(boss, "AimLine" + number));
        lasers.laserFirePoints.push_back(boss.Point("AimPoint" + number, {}));
        SceneObject& beam = BossParts::AddBeam(boss.Object(), "Beam" + number, at);
        beam.SetActive(false);
        lasers.lasers.push_back(beam.Get<EnemyLaser>());
    }
}

// Lays patterns of laser lines over the field; they turn red, then burn.
void Labyrinth(BossBuilder& boss) {
    boss.Look(Hulls::Prism(),
              {.body = Palette::Magenta, .limbs = Palette::Violet, .trim = Palette::Red, .eyes = Palette::Cyan});
    boss.Health(50);
    Toss(boss, 2.8f);
    auto& patterns = boss.Always<BossLaserLabyrent>();
    patterns.laserPatternObject = BossParts::LaserPattern();
    patterns.firstPatternFireRate = 1.5f;
    patterns.defaultPatternsFireRate = 12;
}

// An arm turns about it, its beams always pointing down.
void Windmill(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(),
              {.body = Palette::Cyan, .limbs = Palette::Violet, .trim = Palette::Red, .eyes = Palette::Gold});
    boss.Health(50);
    Toss(boss, 3);
    auto& arm = boss.Always<LaserArmBehaviour>();
    arm.armParent = boss.Point("Arm", {});
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& holder = arm.armParent->AddChild("Half");
        holder.SetAngle(side < 0 ? 180 : 0);
        AddArt(holder, "Art", "bosses/parts/arm",
               {.color = Palette::Violet, .layer = SortingLayers::Boss, .order = -2, .at = {0.6f, 0}, .scale = 0.8f});
        SceneObject& emitter = BossParts::AddBeam(*arm.armParent, "Emitter", {side * 1.75f, 0}, kArmBeamReach);
        AddArt(emitter, "Pod", "bosses/parts/arm_pod",
               {.color = Palette::Red, .layer = SortingLayers::Boss, .scale = 0.45f});
        arm.laserPoints.push_back(emitter);
    }
    arm.rotateSpeed = 16;
}

// Its eyes' beams sweep the edges of the field, and back.
BossEyeLaser& AddEyeLaser(BossBuilder& boss, float eyeHeight, float eyeSide, StepPauses pauses) {
    auto& eyes = boss.Step<BossEyeLaser>(pauses);
    for (float side : {-eyeSide, eyeSide}) {
        SceneObject& beam = BossParts::AddBeam(boss.Object(), "EyeBeam", {side, eyeHeight}, kEyeBeamReach);
        beam.SetActive(false);
        eyes.lasers.push_back(beam);
    }
    eyes.current0 = boss.Point("EyeTarget0", {});
    eyes.current1 = boss.Point("EyeTarget1", {});
    eyes.warningLine0 = AimLine(boss, "EyeWarning0");
    eyes.warningLine1 = AimLine(boss, "EyeWarning1");
    return eyes;
}

void Glare(BossBuilder& boss) {
    boss.Look(Hulls::Owl(),
              {.body = Palette::Red, .limbs = Palette::Orange, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(50);
    Toss(boss, 2.8f);
    boss.Always<BossBurstParallel>().burstSpeed = 0.6f;
    AddEyeLaser(boss, 0.22f, 0.36f, {.waitBefore = 1.5f, .waitAfter = 1.5f}).moveTime = 6;
}

// Opens portals in the lower field that fire beams every way.
void AddPortals(BossBuilder& boss, int count, StepPauses pauses) {
    auto& portals = boss.Step<BossPortalLaserBehaviour>(pauses);
    portals.kit = {BossParts::Portal(), BossParts::Beam(), BossParts::WarningLine()};
    portals.laserCount = count;
}

void Oracle(BossBuilder& boss) {
    boss.Look(Hulls::Owl(),
              {.body = Palette::Violet, .limbs = Palette::Magenta, .trim = Palette::Cyan, .eyes = Palette::Magenta});
    boss.Health(45);
    Toss(boss, 2.8f);
    AddPortals(boss, 3, {.waitBefore = 1.5f, .waitAfter = 1});
}

// Drops pulsing laser stars from the top of the field.
void Meteor(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(),
              {.body = Palette::Orange, .limbs = Palette::Red, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 2.6f);
    auto& stars = boss.Step<BossRotateLaserBombBehaviour>({.waitBefore = 1, .waitAfter = 1});
    stars.laserRotateBombPrefab = BossParts::PulsingLaserBomb();
    stars.spawnCount = 2;
    stars.spawnInterval = 3;
}

// Throws laser bombs into the lower field; their red lines show where they will burn.
void AddLaserBombs(BossBuilder& boss, int count, StepPauses pauses) {
    auto& bombs = boss.Step<BossLaserBombBehaviourSequence>(pauses);
    bombs.bossLaserBombPrefab = BossParts::LaserBomb(4);
    bombs.bombCount = count;
}

void Mortar(BossBuilder& boss) {
    boss.Look(Hulls::Gunship(),
              {.body = Palette::Red, .limbs = Palette::Orange, .trim = Palette::Gold, .eyes = Palette::Gold});
    boss.Health(45);
    Toss(boss, 2.6f);
    AddLaserBombs(boss, 2, {.waitBefore = 1, .waitAfter = 1.5f});
}

// Laser bombs, then its eyes.
void Tyrant(BossBuilder& boss) {
    boss.Look(Hulls::Skull(),
              {.body = Palette::Red, .limbs = Palette::Violet, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(55);
    Toss(boss, 2.8f);
    boss.Always<BossBurstParallel>().burstSpeed = 0.7f;
    AddLaserBombs(boss, 2, {.waitBefore = 1, .waitAfter = 1});
    AddEyeLaser(boss, 0.06f, 0.4f, {.waitBefore = 0.5f, .waitAfter = 1.5f}).moveTime = 6;
}

// A row of portals above the field fires down, one at a time; then a spiral of laser obstacles.
void Crossfire(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(),
              {.body = Palette::Red, .limbs = Palette::Magenta, .trim = Palette::Gold, .eyes = Palette::Cyan});
    boss.Health(50);
    auto& row = boss.Step<BossLaserCrossfireSequence>({.waitBefore = 1, .waitAfter = 1});
    row.kit = {BossParts::Portal(), BossParts::Beam(), BossParts::WarningLine()};
    row.laserCount = 7;
    row.widthSpacing = 0.62f;
    row.startY = 3.4f;  // under the boss's health bar
    auto& spiral = boss.Step<BossSpiralLaserSequence>({.waitBefore = 0.5f, .waitAfter = 2});
    spiral.spiralArms = 3;
    spiral.fireDuration = 1.8f;
    spiral.fireRate = 0.2f;
    spiral.bulletSpeed = 2.5f;
    spiral.healthMultiplier = 0.6f;
}

// Sends wide laser walls down at the plane, and novas of balls about itself.
void Bulwark(BossBuilder& boss) {
    boss.Look(Hulls::Crab(),
              {.body = Palette::Gold, .limbs = Palette::Green, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(45);
    auto& scatter = boss.Always<BossScatter>();
    scatter.projectilesPerBurst = 6;
    scatter.burstCount = 2;
    scatter.spawnDuration = 9;
    scatter.projectileSpeed = 3.5f;
    auto& walls = boss.Step<BossWideLaserSequence>({.waitBefore = 1, .waitAfter = 2});
    walls.wideLaserPrefab = BossParts::WideLaser();
    walls.waveCount = 2;
    walls.timeBetweenWaves = 2.2f;
    walls.moveSpeed = 1.6f;
    walls.healthMultiplier = 3;
}

// Holds a ring of dummies for good, and lays sweeping laser bombs.
void Carousel(BossBuilder& boss) {
    boss.Look(Hulls::Reactor(),
              {.body = Palette::Gold, .limbs = Palette::Violet, .trim = Palette::Red, .eyes = Palette::Green});
    boss.Health(45);
    boss.StandLower(1.05f);
    auto& ring = boss.Always<BossBreakableCircle>();
    ring.rotationParent = boss.Point("Ring", {});
    ring.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Violet);
    ring.shieldCount = 6;
    ring.radius = 1.6f;
    auto& bombs = boss.Step<BossLaserBombBehaviourRotateSequence>({.waitBefore = 1, .waitAfter = 1.5f});
    bombs.bossLaserBombPrefab = BossParts::SweepingLaserBomb();
    bombs.bombCount = 1;
}

}  // namespace

std::vector<BossRecipe> Lasers() {
    return {{"Cyclops", Cyclops},   {"Sentinel", Sentinel}, {"Warden", Warden},       {"Labyrinth", Labyrinth},
            {"Windmill", Windmill}, {"Glare", Glare},       {"Oracle", Oracle},       {"Meteor", Meteor},
            {"Mortar", Mortar},     {"Tyrant", Tyrant},     {"Crossfire", Crossfire}, {"Bulwark", Bulwark},
            {"Carousel", Carousel}};
}
