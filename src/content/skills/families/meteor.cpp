/*
 * Registers the meteor family: its cards and the pools for the rock and its crash. The rock starts
 * as a common projectile, and FinishMeteor, passed along with its settings, adds the burning trail
 * that plain projectiles lack.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "core/layers.h"
#include "engine/render/trail_renderer.h"
#include "skills/meteor/meteor_ball.h"

namespace {

constexpr float kSpeed = 5;
constexpr Color kEmber = Palette::Orange;

// Takes the meteor after its component is in place, and leaves the trail's reference in it so the
// meteor can reach its own trail.
void FinishMeteor(MeteorBullet& meteor) {
    auto& trail = meteor.Object().Add<TrailRenderer>();
    // At a speed of 5 the trail grows to about 5 * 0.35 = 1.75 units.
    trail.time = 0.35f;
    trail.width = 0.38f;
    trail.colorOverLength = {{0, kEmber}, {0.5f, Palette::Gold.WithAlpha(0.5f)}, {1, kTransparent}};
    trail.sortingLayer = SortingLayers::Projectiles;
    // Same layer as the rock but a lower order, which keeps the trail beneath it.
    trail.sortingOrder = -1;
    meteor.trailRenderer = trail;
}

void AddMeteors(MainScene& scene) {
    // Used for the pool and again as the rock's hit effect, so both show the same crash.
    const Template crash = HitSpark("MeteorHit", kEmber, 1.2f);
    AddPool(scene, crash);
    AddPool(scene, Projectile<MeteorBullet>(
                       {MeteorBullet::kPoolTag, "skills/meteor/rock", kEmber, kSpeed, 0.26f, crash}, FinishMeteor));
}

}  // namespace

// Burning rocks that crush what they hit and everything around it.
void AddMeteorFamily(MainScene& scene) {
    using enum StatType;
    // BiggerMeteors is the one card here that changes stats too, with BOSSEXTRADAMAGE on top of
    // DAMAGE. MeteorRain lists DoubleMeteor and BiggerMeteors, the ends of the two branches.
    const std::vector<CardDesign> cards{
        {.name = "MeteorBall", .icon = "meteor", .skillPoint = 6, .planeEffects = Adds<MeteorBall>()},
        {.name = "DoubleMeteor",
         .icon = "double",
         .needs = {"MeteorBall"},
         .skillPoint = 7,
         .planeEffects = Adds<DoubleMeteor>()},
        {.name = "HotMeteor",
         .icon = "hot",
         .needs = {"MeteorBall"},
         .skillPoint = 6,
         .planeEffects = Adds<HotMeteor>()},
        {.name = "BiggerMeteors",
         .icon = "bigger",
         .needs = {"HotMeteor"},
         .skillPoint = 7,
         .planeEffects = Adds<BiggerMeteors>(),
         .stats = {{DAMAGE, 0.15f}, {BOSSEXTRADAMAGE, 0.2f}}},
        {.name = "MeteorRain",
         .icon = "rain",
         .needs = {"DoubleMeteor", "BiggerMeteors"},
         .skillPoint = 10,
         .planeEffects = Adds<MeteorRain>()},
    };
    AddFamily(scene, "Meteor", "skills/meteor", cards);
    AddMeteors(scene);
}
