/*
 * Registers the bullet family, which needs no pool or colour table: its cards work through effects
 * added to bullets and through plain stat changes. PiercingRounds opens two branches, Ricochet to
 * TrickShot and Splinters, and Unstoppable joins them again.
 */
#include "content/skills/families/families.h"
#include "plane/bullets/bullet_effects.h"

// Bullets that do more than stop at the first ball.
void AddBulletFamily(MainScene& scene) {
    using enum StatType;
    // Ricochet and TrickShot add the same BulletBounceEffect, so a plane with both has been given
    // it twice. The BULLETSPEED entries come to 0.15 + 0.15 = 0.3 over the family, the DAMAGE
    // entries to 0.1 + 0.25 = 0.35.
    const std::vector<CardDesign> cards{
        {.name = "PiercingRounds",
         .icon = "pierce",
         .skillPoint = 6,
         .bulletEffects = Adds<BulletPiercingEffect>(),
         .stats = {{BULLETSPEED, 0.15f}}},
        {.name = "Ricochet",
         .icon = "ricochet",
         .needs = {"PiercingRounds"},
         .skillPoint = 8,
         .bulletEffects = Adds<BulletBounceEffect>()},
        {.name = "Splinters",
         .icon = "splinters",
         .needs = {"PiercingRounds"},
         .skillPoint = 5,
         .bulletEffects = Adds<BulletSplintEffect>(),
         .stats = {{DAMAGE, 0.1f}}},
        {.name = "TrickShot",
         .icon = "trick_shot",
         .needs = {"Ricochet"},
         .skillPoint = 8,
         .bulletEffects = Adds<BulletBounceEffect>(),
         .stats = {{BULLETSPEED, 0.15f}}},
        {.name = "Unstoppable",
         .icon = "unstoppable",
         .needs = {"Splinters", "TrickShot"},
         .skillPoint = 9,
         .bulletEffects = Adds<BulletInfinitePiercingEffect>(),
         .stats = {{DAMAGE, 0.25f}}},
    };
    AddFamily(scene, "Bullet", "skills/bullet", cards);
}
