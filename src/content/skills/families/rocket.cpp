/*
 * Sets up the rocket skills: the five cards, the pooled objects and a wingman on each plane.
 * AddRocketFamily registers the cards first, then fills the pools with the hit spark, the rocket
 * and its dash, and at last goes through the planes. The looks by level go into the scene's
 * PlaneSkillLevels, which other families write to as well. Both that object and the planes have to
 * be in the scene before the call.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "plane/control/plane_controller.h"
#include "skills/plane_skill_levels.h"
#include "skills/rocket/missile_drone_visual.h"
#include "skills/rocket/rocket_bullet.h"
#include "skills/rocket/rocket_skills.h"

namespace {

constexpr float kSpeed = 1.55f;  // a rocket turns slowly: any faster, and it leaves the field before it has come round
constexpr Vec3 kDroneStation{-0.85f, -0.25f};

// Passed to the projectile template as its finishing step. The scale of 0.7 covers the exhaust
// too: its offset of 0.33 comes to about 0.23 in the field.
void FinishRocket(RocketBullet& rocket) {
    rocket.Object().SetLocalScale(0.7f);
    rocket.isBulletRocket = true;
    rocket.createLine = true;
    AddArt(rocket.Object(), "Exhaust", "skills/rocket/exhaust",
           {.layer = SortingLayers::Projectiles, .order = -1, .at = {0, -0.33f}});
}

void AddDash(SceneObject& object) {
    auto& dash = object.Add<SpriteRenderer>();
    dash.sprite = "skills/rocket/line";
    dash.sortingLayer = SortingLayers::Projectiles;
    dash.sortingOrder = -2;
    object.Add<RocketLine>();
}

void AddRockets(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    const Sprite light = "skills/rocket/light";
    // The first three levels share one look, and the sprite changes together with the colour at
    // the fourth and fifth entries, so the two lists have to keep the same length.
    looks.spritesByLevel = {light, light, light, "skills/rocket/finned", "skills/rocket/heavy"};
    looks.colorsByLevel = {Palette::Green, Palette::Green, Palette::Green, Palette::Gold, Palette::Violet};

    const Template blast = HitSpark("RocketHit", Palette::Gold, 0.6f);
    const ProjectileStyle style{RocketBullet::kPoolTag, light, Palette::Green, kSpeed, 0.32f, blast};
    AddPool(scene, blast);
    AddPool(scene, Projectile<RocketBullet>(style, FinishRocket));
    AddPool(scene, {RocketLine::kPoolTag, AddDash});
}

void AddDrone(SceneObject& plane) {
    SceneObject& drone =
        AddArt(plane, "MissileDrone", "skills/rocket/wingman", {.layer = SortingLayers::Plane}).Object();
    drone.Add<MissileDroneVisual>().localOffset = kDroneStation;
    // The drone is in place from the start but stays switched off until something activates it.
    drone.SetActive(false);
}

}  // namespace

void AddRocketFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "RocketBarrage",
         .icon = "barrage",
         .skillPoint = 5,
         .planeEffects = Adds<MissleBarrage>(),
         .stats = {{StatType::FIRERATE, 0.15f}}},
        {.name = "DoubleTap",
         .icon = "double_tap",
         .needs = {"RocketBarrage"},
         .skillPoint = 5,
         .planeEffects = Adds<DoubleTap>()},
        {.name = "MissileDrone",
         .icon = "drone",
         .needs = {"RocketBarrage"},
         .skillPoint = 7,
         .planeEffects = Adds<MissileDrone>()},
        {.name = "MissileMastery",
         .icon = "mastery",
         .needs = {"MissileDrone"},
         .skillPoint = 6,
         .planeEffects = Adds<MissileMastery>(),
         .stats = {{StatType::FIRERATE, 0.15f}}},
        {.name = "MissileOverdrive",
         .icon = "overdrive",
         .needs = {"DoubleTap", "MissileMastery"},
         .skillPoint = 9,
         .planeEffects = Adds<MissileOverdrive>(),
         .stats = {{StatType::DAMAGE, 0.25f}}},
    };
    AddFamily(scene, "Rocket", "skills/rocket", cards);
    AddRockets(scene);
    // Include::Inactive also finds planes that are switched off now, so one that is activated
    // later has its drone already.
    for (const auto& plane : Scenes::FindAll<PlaneController>(Include::Inactive)) AddDrone(plane->Object());
}
