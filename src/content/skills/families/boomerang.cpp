/*
 * Registers the boomerang family with the scene: its cards, a pool for the flying boomerang, a
 * pool for the spark it leaves on a hit, and its colours by level. BuildBoomerang is not called
 * here but handed to AddPool as the recipe for one object. The finished object holds its own
 * speeds, reach, spark and two renderers, while the colour tables go to the PlaneSkillLevels that
 * the whole scene shares.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/scene/idle_motion.h"
#include "skills/boomerang/boomerang_thrower.h"
#include "skills/plane_skill_levels.h"

namespace {

constexpr float kBoomerangOut = 5.5f;  // units a second
// Faster than the way out: at a steady pace 4 units take about 0.73 seconds out and 0.57 back.
constexpr float kBoomerangBack = 7;
constexpr float kBoomerangReach = 4;

void BuildBoomerang(SceneObject& object) {
    auto& boomerang = object.Add<Boomerang>();
    AddTrigger(object, 0.3f);
    boomerang.boomerangForwardSpeed = kBoomerangOut;
    boomerang.boomerangBackwardSpeed = kBoomerangBack;
    boomerang.targetHeight = kBoomerangReach;
    boomerang.bulletHitParticle = HitSpark("BoomerangHit", Palette::Gold, 0.4f);
    // The spin sits on a child that carries both pieces of art, so the root, with its trigger and
    // its flight, keeps its own axes while the picture turns.
    SceneObject& spinner = object.AddChild("Spinner");
    auto& spin = spinner.Add<IdleMotion>();
    spin.spin = -900;
    spin.unscaled = false;
    boomerang.outlineRenderer = AddArt(spinner, "Arms", "skills/boomerang/arms", {.layer = SortingLayers::Projectiles});
    boomerang.insideRenderer =
        AddArt(spinner, "Core", "skills/boomerang/boomerang_core", {.layer = SortingLayers::Projectiles, .order = 1});
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // Five entries in each table, as many as the family has cards. Outside and inside are read as
    // pairs, so the first level is gold around orange and the last violet around magenta.
    looks.boomerangOutsideColorsByLevel = {Palette::Gold, Palette::Gold, Palette::Orange, Palette::Green,
                                           Palette::Violet};
    looks.boomerangInsideColorsByLevel = {Palette::Orange, Palette::Green, Palette::Gold, Palette::Cyan,
                                          Palette::Magenta};
}

}  // namespace

// A boomerang that flies out and comes back.
void AddBoomerangFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "BoomerangThrower", .icon = "boomerang", .skillPoint = 6, .planeEffects = Adds<BoomerangThrower>()},
        {.name = "Biggerangs",
         .icon = "bigger",
         .needs = {"BoomerangThrower"},
         .skillPoint = 6,
         .planeEffects = Adds<Biggerangs>()},
        {.name = "Damagerangs",
         .icon = "damage",
         .needs = {"BoomerangThrower"},
         .skillPoint = 8,
         .planeEffects = Adds<Damagerangs>()},
        {.name = "Pusherang",
         .icon = "return",
         .needs = {"Biggerangs"},
         .skillPoint = 7,
         .planeEffects = Adds<Pusherang>()},
        {.name = "ExpertThrower",
         .icon = "expert",
         .needs = {"Damagerangs", "Pusherang"},
         .skillPoint = 10,
         .planeEffects = Adds<ExpertThrower>()},
    };
    AddFamily(scene, "Boomerang", "skills/boomerang", cards);
    AddPool(scene, {Boomerang::kPoolTag, BuildBoomerang});
    // Same name, colour and size as the spark BuildBoomerang gives to each boomerang. Change both
    // calls together.
    AddPool(scene, HitSpark("BoomerangHit", Palette::Gold, 0.4f));
    AddLooks(scene);
}
