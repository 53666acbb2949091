#include "content/loadout/drone_objects.h"

#include "content/plane/projectiles.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/idle_motion.h"
#include "loadout/drones/curve_laser_drone.h"
#include "loadout/drones/drone_so.h"
#include "loadout/drones/saw_blade_drone.h"
#include "loadout/drones/shield_drone.h"
#include "loadout/drones/shooting_drones.h"
#include "plane/bullets/bullet_effects.h"

namespace {

constexpr float kBodySize = 0.62f;
constexpr Vec3 kMuzzle{0, 0.3f, 0};

SceneObject& AddMuzzle(SceneObject& drone) {
    SceneObject& muzzle = drone.AddChild("FirePoint");
    muzzle.SetLocalPosition(kMuzzle);
    return muzzle;
}

// The drone's own picture, the one of its cards, with a soft light under it.
template <class Kind>
Kind& DroneBody(SceneObject& object, const DroneSO& drone, Color glow) {
    Kind& kind = object.Add<Kind>();
    AddArt(object, "Glow", "effects/glow", {.color = glow.WithAlpha(0.35f), .layer = SortingLayers::Plane, .order = -1})
        .size = Vec2{kBodySize * 1.6f, kBodySize * 1.6f};
    auto& body = AddArt(object, "Body", drone.droneIconSprite, {.layer = SortingLayers::Plane, .order = 2});
    body.size = Vec2{kBodySize, kBodySize};
    body.Object().Add<IdleMotion>().bob = {0, 0.04f};
    return kind;
}

LineRenderer& AddLine(SceneObject& object, Color color, float width) {
    auto& line = object.Add<LineRenderer>();
    line.sortingLayer = SortingLayers::Effects;
    line.width = width;
    line.color = color;
    line.material.additive = true;
    line.material.glow = 40;
    line.material.glowColor = color;
    return line;
}

void BuildShotgun(SceneObject& object, const DroneSO& drone) {
    auto& kind = DroneBody<ShotgunDrone>(object, drone, Palette::Orange);
    kind.firePoint = AddMuzzle(object);
}

void BuildSniper(SceneObject& object, const DroneSO& drone) {
    auto& kind = DroneBody<SniperDrone>(object, drone, Palette::Red);
    kind.firePoint = AddMuzzle(object);
    kind.infinitePiercingBulletEffect = ComponentType::Of<BulletInfinitePiercingEffect>();
}

void BuildCurveLaser(SceneObject& object, const DroneSO& drone) {
    auto& kind = DroneBody<CurveLaserDrone>(object, drone, Palette::Violet);
    kind.muzzleParticleSystem = AddParticles(
        object, "Muzzle",
        {.sprite = "effects/glow", .rate = 24, .loop = true, .lifetime = {0.15f, 0.3f}, .size = {0.25f, 0.4f}},
        {.color = Palette::Violet, .at = {kMuzzle.x, kMuzzle.y}});
    SceneObject& beam = object.AddChild("Beam");
    LineRenderer& line = AddLine(beam, Palette::Violet, 0.16f);
    line.sprite = "effects/beam";
    line.tileLength = 1;
    line.scrollSpeed = 4;
    kind.laserLineRenderer = line;
    beam.SetActive(false);
}

void BuildSawBlade(SceneObject& object, const DroneSO& drone) {
    auto& kind = DroneBody<SawBladeDrone>(object, drone, Palette::Orange);
    SceneObject& blade = object.AddChild("SawBlade");
    blade.SetLocalPosition({0, 0.36f});
    blade.SetLayer(Layers::Bullet);
    blade.Add<SawBladeDroneDamager>();
    auto& trigger = blade.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(0.3f);
    trigger.SetEnabled(false);
    auto& disc = AddArt(blade, "Disc", "loadout/saw_disc", {.layer = SortingLayers::Effects, .order = 3});
    disc.size = Vec2{0.62f, 0.62f};
    kind.sawBladeTransform = blade;
    kind.sawBladeVisualTransform = disc.Object();
    kind.vortexParticle = AddParticles(blade, "Vortex",
                                       {.sprite = "effects/spark",
                                        .rate = 40,
                                        .loop = true,
                                        .lifetime = {0.2f, 0.4f},
                                        .speed = {1, 2.5f},
                                        .size = {0.12f, 0.22f},
                                        .radius = 0.3f,
                                        .playOnEnable = false},
                                       {.color = Palette::Gold, .layer = SortingLayers::Effects});
}

void BuildShield(SceneObject& object, const DroneSO& drone) {
    auto& kind = DroneBody<ShieldDrone>(object, drone, Palette::Green);
    SceneObject& arc = object.AddChild("Arc");
    LineRenderer& outer = AddLine(arc, Palette::Green, 0.09f);
    outer.worldSpace = false;
    auto& controller = arc.Add<LaserCurveController>();
    controller.lineRenderer = outer;
    SceneObject& inner = arc.AddChild("Inner");
    LineRenderer& innerLine = AddLine(inner, Palette::Green.WithAlpha(0.6f), 0.05f);
    innerLine.worldSpace = false;
    controller.childLineRenderer = innerLine;

    SceneObject& guard = arc.AddChild("Guard");
    guard.SetLayer(Layers::Shield);
    auto& polygon = guard.Add<PolygonCollider>();
    polygon.isTrigger = true;
    auto& collider = guard.Add<ShieldDroneCollider>();
    collider.renderer = outer;
    controller.shieldDroneCollider = collider;
    arc.SetActive(false);

    for (auto [field, name] : {std::pair{&kind.leftShieldPoint, "LeftPoint"}, {&kind.rightShieldPoint, "RightPoint"}}) {
        SceneObject& point = object.AddChild(name);
        AddArt(point, "Spark", "effects/star",
               {.color = Palette::Green, .layer = SortingLayers::Effects, .scale = 0.25f});
        *field = point;
    }
    kind.laserCurveController = controller;
}

using Builder = void (*)(SceneObject&, const DroneSO&);

Builder BuilderFor(int droneId) {
    switch (droneId) {
        case 0: return BuildShotgun;
        case 2: return BuildCurveLaser;
        case 4: return BuildShield;
        case 5: return BuildSniper;
        case 6: return BuildSawBlade;
        default: return nullptr;
    }
}

void AddDronePools(MainScene& scene) {
    Template shellSpark = HitSpark("ShotgunHit", Palette::Orange, 0.35f);
    Template sniperSpark = HitSpark("SniperHit", Palette::Red, 0.3f);
    AddPool(scene, shellSpark);
    AddPool(scene, sniperSpark);
    AddPool(scene, MuzzleFlash("ShotgunMuzzle", Palette::Orange, 0.5f));
    AddPool(scene, MuzzleFlash("SniperBulletMuzzle", Palette::Red, 0.6f));
    AddPool(scene, Projectile<ShotgunBullet>({.poolTag = ShotgunBullet::kPoolTag,
                                              .sprite = "bullets/mini",
                                              .color = Palette::Orange,
                                              .speed = 8,
                                              .radius = 0.09f,
                                              .hitSpark = shellSpark}));
    AddPool(scene, Projectile<Bullet>({.poolTag = "SniperBullet",
                                       .sprite = "bullets/bullet",
                                       .color = Palette::Red,
                                       .speed = 16,
                                       .radius = 0.08f,
                                       .hitSpark = sniperSpark}));
    AddPool(scene, HitSpark("BallBulletHitParticle", Palette::Gold, 0.4f));
}

}  // namespace

void FitDroneObjects(MainScene& scene, const std::vector<std::shared_ptr<DroneSO>>& drones) {
    for (const std::shared_ptr<DroneSO>& drone : drones) {
        Builder build = BuilderFor(drone->droneId);
        if (!build) continue;
        drone->dronePrefab = {"Drone" + std::to_string(drone->droneId),
                              [build, drone](SceneObject& object) { build(object, *drone); }};
    }
    AddDronePools(scene);
}
