/*
 * Registers the buster sword family: its cards, the recipe for the blade and the blade's colours
 * by level. The sword is split over objects, with BusterSword and the art under a root that starts
 * at scale zero, and the hit trigger on a child that points back to it. The recipe goes straight
 * into a slot of the ObjectPooler instead of through AddPool.
 */
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "skills/buster_sword/buster_sword_skill.h"
#include "skills/plane_skill_levels.h"

namespace {

// A blade one unit long from the plane, which the swing grows threefold.
void BuildBusterSword(SceneObject& object) {
    constexpr float kArtScale = 0.5f;
    // Halfway up a blade of length one, so that the art runs from the root outward and a turn of
    // the root swings the blade about its hilt.
    constexpr Vec2 kMiddle{0, 0.5f};
    auto& sword = object.Add<BusterSword>();
    // The children inherit this, so the blade has no size until something scales the root up.
    object.SetLocalScale(0);
    SceneObject& edge = object.AddChild("Edge");
    // The centre lies at y = 0.55 and the box is 0.75 high, so it covers y from 0.175 to 0.925. At
    // three times the scale that is about 0.53 to 2.78 from the plane.
    edge.SetLocalPosition(kMiddle + Vec2{0, 0.05f});
    edge.SetLayer(Layers::Bullet);
    auto& trigger = edge.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.SetSize({0.22f, 0.75f});
    // The trigger is on the child and the sword on its parent, so the collider part needs this
    // link to reach the sword.
    edge.Add<SwordCollider>().busterSword = sword;
    sword.outlineRenderer = AddArt(object, "Blade", "skills/buster_sword/blade",
                                   {.layer = SortingLayers::Projectiles, .at = kMiddle, .scale = kArtScale});
    sword.insideRenderer = AddArt(object, "Core", "skills/buster_sword/blade_core",
                                  {.color = kWhite.WithAlpha(0.35f),
                                   .layer = SortingLayers::Projectiles,
                                   .order = 1,
                                   .at = kMiddle,
                                   .scale = kArtScale});
    // The lines below turn the burst into a steady stream that loops, spread over a box about the
    // size of the blade.
    ParticleSettings sparks = SparkBurst(0, 0.3f);
    sparks.rate = 30;
    sparks.loop = true;
    sparks.duration = 1;
    sparks.area = {0.15f, 0.6f};
    sparks.colorOverLife = {{0, kWhite}, {0.3f, Palette::Orange}, {1, kTransparent}};
    sword.particleSystem = AddParticles(object, "Sparks", sparks, {.layer = SortingLayers::Effects, .at = kMiddle});
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    looks.busterSwordColorsByLevel = {Palette::Orange, Palette::Gold, Palette::Green, Palette::Cyan, Palette::Violet};
}

}  // namespace

// A huge sword that the plane swings across the field.
void AddBusterSwordFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "BusterSword", .icon = "sword", .skillPoint = 7, .planeEffects = Adds<BusterSwordSkill>()},
        {.name = "CooldownSurge",
         .icon = "cooldown",
         .needs = {"BusterSword"},
         .skillPoint = 6,
         .planeEffects = Adds<CooldownSurge>()},
        {.name = "PowerSlash",
         .icon = "power",
         .needs = {"BusterSword"},
         .skillPoint = 7,
         .planeEffects = Adds<PowerSlash>()},
        {.name = "DoubleSlash",
         .icon = "double",
         .needs = {"CooldownSurge"},
         .skillPoint = 8,
         .planeEffects = Adds<DoubleSlash>()},
        {.name = "SharpestSlash",
         .icon = "sharpest",
         .needs = {"PowerSlash", "DoubleSlash"},
         .skillPoint = 10,
         .planeEffects = Adds<SharpestSlash>()},
    };
    AddFamily(scene, "Buster Sword", "skills/buster_sword", cards);
    // A named recipe, not an object: BuildBusterSword fills in the sword when one is made from it.
    scene.The<ObjectPooler>().busterSwordPrefab = {"BusterSword", BuildBusterSword};
    AddLooks(scene);
}
