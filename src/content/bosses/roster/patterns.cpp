// Bosses that fire patterns: bullets, waves and swarms of special balls.

#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/lasers/boss_portal_lasers.h"
#include "bosses/moves/patterns/boss_bullet_patterns.h"
#include "bosses/moves/patterns/boss_waves.h"
#include "bosses/moves/specials/boss_mines.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "content/bosses/roster/roster_steps.h"
#include "engine/render/sprite_renderer.h"

namespace {

BossRadialPatternSpawner& AddRings(BossBuilder& boss, StepPauses pauses) {
    auto& rings = boss.Step<BossRadialPatternSpawner>(pauses);
    rings.bulletPrefab = BossParts::Bullet();
    rings.spawnIntervalTime = 0.7f;
    rings.bulletCount = 10;
    rings.bulletSpeed = 2.6f;
    rings.spawnCount = 4;
    return rings;
}

// Rings of red stars that turn from ring to ring.
void Corona(BossBuilder& boss) {
    boss.Look(Hulls::Hive(),
              {.body = Palette::Orange, .limbs = Palette::Gold, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(45);
    Toss(boss, 2.8f);
    AddRings(boss, {.waitBefore = 1, .waitAfter = 1.5f});
}

void Nova(BossBuilder& boss) {
    boss.Look(Hulls::Jelly(),
              {.body = Palette::Gold, .limbs = Palette::Orange, .trim = Palette::Red, .eyes = Palette::Violet});
    boss.Health(50);
    Toss(boss, 2.8f);
    boss.Always<BossBurstParallel>().burstSpeed = 0.7f;
    AddRings(boss, {.waitBefore = 1, .waitAfter = 1.5f}).phaseIncreaseAmount = 9;
}

// Shockwaves roll down and to either side.
void Tremor(BossBuilder& boss) {
    boss.Look(Hulls::Crab(),
              {.body = Palette::Blue, .limbs = Palette::Cyan, .trim = Palette::Red, .eyes = Palette::Gold});
    boss.Health(45);
    Toss(boss, 2.6f);
    auto& waves = boss.Always<BossShockwaveBehaviour>();
    waves.shockwaveBulletPrefab = BossParts::Shockwave();
    waves.coolDown = 2.5f;
    waves.bulletsPerWave = 4;
    waves.travelDuration = 2.2f;
    waves.betweenBulletsDelay = 0.25f;
    waves.spawnOffsetMeters = 1;  // out from under the hull
}

// Portals, then arcs of bullets at the plane.
void Warlock(BossBuilder& boss) {
    boss.Look(Hulls::Phantom(),
              {.body = Palette::Magenta, .limbs = Palette::Violet, .trim = Palette::Red, .eyes = Palette::Gold});
    boss.Health(50);
    Toss(boss, 2.8f);
    auto& portals = boss.Step<BossPortalLaserBehaviour>({.waitBefore = 1, .waitAfter = 1});
    portals.kit = {BossParts::Portal(), BossParts::Beam(), BossParts::WarningLine()};
    portals.laserCount = 3;
    auto& arcs = boss.Step<BossPatternArc>({.waitBefore = 0.5f, .waitAfter = 1.5f});
    arcs.bulletPrefab = BossParts::Bullet();
    arcs.bulletCount = 5;
    arcs.arcAngleDeg = 50;
    arcs.spawnCount = 3;
    arcs.spawnIntervalTime = 0.8f;
    arcs.bulletSpeed = 3;
}

// Reloads its tubes and hoses the plane; then a fan of balls.
void Gatling(BossBuilder& boss) {
    boss.Look(Hulls::Gunship(),
              {.body = Palette::Gold, .limbs = Palette::Orange, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(45);
    auto& gun = boss.Step<BossMachineGunSequence>({.waitBefore = 1, .waitAfter = 1});
    gun.bulletPrefab = BossParts::FastBullet();
    gun.totalBullets = 16;
    gun.fireRate = 0.14f;
    gun.bulletSpeed = 6;
    gun.spreadAngle = 6;
    for (float x : {-1.35f, 1.35f}) {
        // The glass keeps showing the tube once it has drained.
        boss.Part("Glass", "bosses/parts/tube_glass", Palette::Orange, {x, 0.18f}, 1).Object().SetLocalScale(0.45f);
        SpriteRenderer& tube = boss.Part("Tube", "bosses/parts/tube", Palette::Red, {x, 0.18f}, 2);
        tube.Object().SetLocalScale(0.45f);
        gun.ammoTubeRenderers.push_back(tube);
    }
    auto& fan = boss.Step<BossFanFire>({.waitBefore = 0.5f, .waitAfter = 1.5f});
    fan.projectileCount = 5;
    fan.waveCount = 2;
    fan.bulletSpeed = 3;
}

// Fades out, shows up beside the plane and fires a spread; then charged shots.
void Wraith(BossBuilder& boss) {
    boss.Look(Hulls::Phantom(),
              {.body = Palette::Cyan, .limbs = Palette::Blue, .trim = Palette::Violet, .eyes = Palette::Red});
    boss.Health(45);
    boss.StandLower(0.15f);  // room for the shake of each sniper shot
    auto& phantom = boss.Step<BossPhantomDashSequence>({.waitBefore = 1, .waitAfter = 1});
    phantom.bulletPrefab = BossParts::FastBullet();
    phantom.dashCount = 3;
    phantom.dashDistance = 3.2f;
    phantom.bulletCountPerDash = 6;
    phantom.spreadAngle = 50;
    phantom.bulletSpeed = 4.5f;
    phantom.waitBeforeAttack = 0.5f;
    // Its wings stay on the screen wherever it shows up, and its head under the bars at the top.
    phantom.minArea = {-0.5f, -0.5f};
    phantom.maxArea = {0.5f, 2.3f};
    auto& sniper = boss.Step<BossSniperWaveSequence>({.waitBefore = 0.5f, .waitAfter = 1.5f});
    sniper.shockwaveBulletPrefab = BossParts::Shockwave();
    sniper.fireSpeed = 9;
    sniper.aimDuration = 1.2f;
    sniper.finalScale = 1.6f;
    sniper.startScale = 0.4f;
    sniper.wavePosY = -1.3f;  // charged under the hull, in the plane's sight
}

// Plants turrets that aim at the plane and fire themselves; then throws mines.
void Howitzer(BossBuilder& boss) {
    boss.Look(Hulls::Fortress(),
              {.body = Palette::Cyan, .limbs = Palette::Blue, .trim = Palette::Red, .eyes = Palette::Gold});
    boss.Health(45);
    boss.StandLower(1.15f);  // its ring of turrets under the bars at the top
    auto& turrets = boss.Step<BossSniperTurretsSequence>({.waitBefore = 1, .waitAfter = 1});
    turrets.turretCount = 4;
    turrets.spawnRadius = 1.7f;
    turrets.fireSpeed = 5;
    turrets.aimDuration = 1.2f;
    turrets.fireInterval = 0.6f;
    auto& mines = boss.Step<BossClusterMinesSequence>({.waitBefore = 0.5f, .waitAfter = 1});
    mines.mineCount = 2;
    mines.areaRadius = 1.5f;
    mines.areaCenterY = -0.5f;
    mines.shrapnelCount = 6;
    mines.explosionForce = 3.5f;
}

// Orbs bounce about the field while balls drop from it.
void Pinball(BossBuilder& boss) {
    boss.Look(Hulls::Hive(),
              {.body = Palette::Cyan, .limbs = Palette::Blue, .trim = Palette::Gold, .eyes = Palette::Magenta});
    boss.Health(45);
    boss.StandLower(0.6f);  // its orbs come out within a unit of it, whole under the bars at the top
    auto& drop = boss.Always<BossDropBrekable>();
    drop.spawnRate = 3;
    drop.initialSpeed = 1.5f;
    auto& orbs = boss.Step<BossReflectingOrbsSequence>({.waitBefore = 1, .waitAfter = 1.5f});
    // Each orb holds seconds of the player's fire and goes all over the field, the plane's part of it too: three
    // leave a way between them, where a fourth closed it.
    orbs.orbCount = 3;
    orbs.duration = 10;
    orbs.moveSpeed = 3;
    // An orb turns back with all of itself on the screen, and below the bars at the top: it turns a frame after
    // its middle has passed the bound, and pops in a little larger than it stays.
    orbs.minBounds = {-1.65f, -4.4f};
    orbs.maxBounds = {1.65f, 2.9f};
}

}  // namespace

std::vector<BossRecipe> Patterns() {
    return {{"Corona", Corona},   {"Nova", Nova},     {"Tremor", Tremor},     {"Warlock", Warlock},
            {"Gatling", Gatling}, {"Wraith", Wraith}, {"Howitzer", Howitzer}, {"Pinball", Pinball}};
}
