/*
 * Registers the lightning family: its cards and the chain's colours by level. It adds no pool
 * here. ChainLightning is the one card that adds an effect to the bullets; the other four add
 * theirs to the plane.
 */
#include "content/skills/families/families.h"
#include "plane/bullets/bullet_effects.h"
#include "skills/lightning/lightning_markers.h"
#include "skills/plane_skill_levels.h"

namespace {

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // The first three levels look alike; the fourth turns cyan and the fifth gold.
    looks.chainBulletColorsByLevel1 = {Palette::Violet, Palette::Violet, Palette::Violet, Palette::Cyan, Palette::Gold};
    // Read from the table above, so it must come after it. A colour changed there reaches both
    // tables.
    looks.chainBulletColorsByLevel2 = looks.chainBulletColorsByLevel1;
}

}  // namespace

// A kill may let homing lightning loose. The first card carries the chain itself; the others make it bigger.
void AddLightningFamily(MainScene& scene) {
    using enum StatType;
    // GodOfLights lists the ends of both branches, LightningStrike on one side and LightsOpen, by
    // way of BurstOfLight, on the other.
    const std::vector<CardDesign> cards{
        {.name = "ChainLightning", .icon = "chain", .skillPoint = 7, .bulletEffects = Adds<BulletChainEffect>()},
        {.name = "BurstOfLight",
         .icon = "burst",
         .needs = {"ChainLightning"},
         .skillPoint = 6,
         .planeEffects = Adds<BurstOfLight>()},
        {.name = "LightningStrike",
         .icon = "strike",
         .needs = {"ChainLightning"},
         .skillPoint = 7,
         .planeEffects = Adds<LightningStrike>()},
        {.name = "LightsOpen",
         .icon = "lights_open",
         .needs = {"BurstOfLight"},
         .skillPoint = 7,
         .planeEffects = Adds<LightsOpen>()},
        {.name = "GodOfLights",
         .icon = "god",
         .needs = {"LightningStrike", "LightsOpen"},
         .skillPoint = 10,
         .planeEffects = Adds<GodOfLights>()},
    };
    AddFamily(scene, "Lightning", "skills/lightning", cards);
    AddLooks(scene);
}
