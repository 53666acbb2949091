/*
 * Registers the blade family: five cards, a pool of swords, a pool of hit sparks and the colours
 * by level. BuildSword makes a pooled sword from a trigger and two layers of art, whose renderers
 * it hands to the Sword component.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "skills/blade/blade_formation.h"
#include "skills/plane_skill_levels.h"

namespace {

void BuildSword(SceneObject& object) {
    auto& sword = object.Add<Sword>();
    // The offset of 0.1 matches that of the art; move them together.
    AddTrigger(object, 0.16f).SetOffset({0, 0.1f});
    sword.outlineRenderer =
        AddArt(object, "Blade", "skills/blade/sword", {.layer = SortingLayers::Projectiles, .at = {0, 0.1f}});
    // Drawn over the blade, since its order is 1 on the same layer.
    sword.insideRenderer = AddArt(object, "Core", "skills/blade/sword_core",
                                  {.layer = SortingLayers::Projectiles, .order = 1, .at = {0, 0.1f}});
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // Outside and inside colours pair up by position, as in gold with orange for the fourth entry,
    // so both lists need the same length.
    looks.bladeFormationOutsideColorsByLevel = {kWhite, Palette::Cyan, Palette::Green, Palette::Gold, Palette::Violet};
    looks.bladeFormationInsideColorsByLevel = {Palette::Cyan, Palette::Blue, Palette::Cyan, Palette::Orange,
                                               Palette::Magenta};
}

}  // namespace

// Swords that circle the plane.
void AddBladeFamily(MainScene& scene) {
    // LastStandBlades needs ExtendedReach and BladedFrenzy, and so comes after both.
    const std::vector<CardDesign> cards{
        {.name = "BladeFormation", .icon = "blades", .skillPoint = 7, .planeEffects = Adds<BladeFormation>()},
        {.name = "SharpAssault",
         .icon = "sharp",
         .needs = {"BladeFormation"},
         .skillPoint = 7,
         .planeEffects = Adds<SharpAssault>()},
        {.name = "ExtendedReach",
         .icon = "reach",
         .needs = {"BladeFormation"},
         .skillPoint = 6,
         .planeEffects = Adds<ExtendedReach>()},
        {.name = "BladedFrenzy",
         .icon = "frenzy",
         .needs = {"SharpAssault"},
         .skillPoint = 8,
         .planeEffects = Adds<BladedFrenzy>()},
        {.name = "LastStandBlades",
         .icon = "last_stand",
         .needs = {"ExtendedReach", "BladedFrenzy"},
         .skillPoint = 9,
         .planeEffects = Adds<LastStandBlades>()},
    };
    AddFamily(scene, "Blade", "skills/blade", cards);
    AddPool(scene, {Sword::kPoolTag, BuildSword}, 6);
    AddPool(scene, HitSpark("SwordHitParticle", kWhite, 0.35f));
    AddLooks(scene);
}
