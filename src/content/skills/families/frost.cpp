/*
 * Registers the frost family: its cards and the pools for the ice bullet and its glitter. The
 * cards mix two kinds of effect, those added to the plane and those added to its bullets, and the
 * first and last cards use both.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "plane/bullets/bullet_effects.h"
#include "skills/frost/frost_markers.h"
#include "skills/frost/ice_shard.h"

namespace {

// Shared by the bullet and its glitter, so a hit keeps the bullet's colour.
constexpr Color kIce = Color::Hex(0xB8F4FF);

void AddShards(MainScene& scene) {
    // Pooled on its own and also handed to the bullet as its hit effect, so both use one
    // description.
    const Template glitter = HitSpark("IceBulletHit", kIce, 0.3f);
    AddPool(scene, glitter);
    AddPool(scene, Projectile<IceBullet>({IceBullet::kPoolTag, "skills/frost/ice_bullet", kIce, 7, 0.1f, glitter}));
}

}  // namespace

// Bullets that freeze, and what frozen balls suffer.
void AddFrostFamily(MainScene& scene) {
    using enum StatType;
    // Blizzard adds the same IceShard and FrostStrike as the first card, so a plane with both
    // cards has been given each of them twice.
    const std::vector<CardDesign> cards{
        {.name = "FrostStrike",
         .icon = "strike",
         .skillPoint = 6,
         .planeEffects = Adds<IceShard>(),
         .bulletEffects = Adds<FrostStrike>()},
        {.name = "FrostBite",
         .icon = "bite",
         .needs = {"FrostStrike"},
         .skillPoint = 6,
         .planeEffects = Adds<FrostBite>()},
        {.name = "Shatter",
         .icon = "shatter",
         .needs = {"FrostStrike"},
         .skillPoint = 7,
         .planeEffects = Adds<Shatter>()},
        {.name = "AbsoluteZero",
         .icon = "absolute_zero",
         .needs = {"FrostBite"},
         .skillPoint = 7,
         .planeEffects = Adds<AbsoluteZero>(),
         .stats = {{DAMAGE, 0.15f}, {CRITICALCHANCE, 0.05f}}},
        {.name = "Blizzard",
         .icon = "blizzard",
         .needs = {"Shatter", "AbsoluteZero"},
         .skillPoint = 9,
         .planeEffects = Adds<IceShard>(),
         .bulletEffects = Adds<FrostStrike>()},
    };
    AddFamily(scene, "frost", "skills/frost", cards);
    AddShards(scene);
}
