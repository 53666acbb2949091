/*
 * Registers the barrage family's five cards, which work through plane effects, bullet effects and
 * damage stats. It adds no pool or art of its own.
 */
#include "content/skills/families/families.h"
#include "plane/bullets/bullet_effects.h"
#include "skills/barrage/barrage_skills.h"
#include "skills/barrage/bullet_siege.h"

// Mini bullets of the plane's own: a fan, a ring, and a homing one with every volley.
void AddBarrageFamily(MainScene& scene) {
    using enum StatType;
    // A repeated type counts as a further entry: BulletSiege lists BulletBounceEffect twice, which
    // makes three with the one from Rebound, a card it needs. Rebound itself has no plane effect.
    // Cards must stay after those they need, or AddFamily throws.
    const std::vector<CardDesign> cards{
        {.name = "ApocalypseBarrage", .icon = "apocalypse", .skillPoint = 6, .planeEffects = Adds<ApocalypseBarrage>()},
        {.name = "FanFire",
         .icon = "fan_fire",
         .needs = {"ApocalypseBarrage"},
         .skillPoint = 7,
         .planeEffects = Adds<FanFire>()},
        {.name = "TargetFire",
         .icon = "target_fire",
         .needs = {"ApocalypseBarrage"},
         .skillPoint = 7,
         .planeEffects = Adds<TargetFire>()},
        {.name = "Rebound",
         .icon = "rebound",
         .needs = {"FanFire"},
         .skillPoint = 6,
         .bulletEffects = Adds<BulletBounceEffect>(),
         .stats = {{DAMAGE, 0.1f}}},
        {.name = "BulletSiege",
         .icon = "siege",
         .needs = {"TargetFire", "Rebound"},
         .skillPoint = 9,
         .planeEffects = Adds<BulletSiege>(),
         .bulletEffects = Adds<BulletBounceEffect, BulletBounceEffect>(),
         .stats = {{DAMAGE, 0.15f}}},
    };
    AddFamily(scene, "Barrage", "skills/barrage", cards);
}
