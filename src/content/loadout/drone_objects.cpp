/*
 * Builds the scene objects of the drones as templates, for the fight and for the demonstrations,
 * and pools their shots and sparks. DroneTemplate picks the component type by drone id, and Make
 * wraps it in a template whose function draws the body and then lets FitParts add the parts that
 * the component's fields ask for. The Add functions build the child objects and return references,
 * which FitParts copies into the component. FitDroneObjects stores the fight's template in each
 * drone, while DroneSampleObject returns the other and stores nothing.
 */
#include "content/loadout/drone_objects.h"

#include "content/plane/projectiles.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/idle_motion.h"
#include "loadout/demos/drone_samples.h"
#include "loadout/drones/curve_laser_drone.h"
#include "loadout/drones/drone_so.h"
#include "loadout/drones/electricity_drone.h"
#include "loadout/drones/saw_blade_drone.h"
#include "loadout/drones/shield_drone.h"
#include "loadout/drones/shooting_drones.h"
#include "plane/bullets/bullet_effects.h"
#include "skills/tesla/tesla_coil.h"

namespace {

constexpr float kBodySize = 0.62f;
// Just inside the top edge of the picture, which lies 0.62 / 2 = 0.31 above the middle. The curved
// beam's muzzle particles use it too, so that they sit where a fire point would.
constexpr Vec3 kMuzzle{0, 0.3f, 0};

SceneObject& AddMuzzle(SceneObject& drone) {
    SceneObject& muzzle = drone.AddChild("FirePoint");
    muzzle.SetLocalPosition(kMuzzle);
    return muzzle;
}

// The drone's own picture, the one of its cards, with a soft light under it.
void DroneBody(SceneObject& object, const Sprite& picture, Color glow) {
    AddArt(object, "Glow", "effects/glow", {.color = glow.WithAlpha(0.35f), .layer = SortingLayers::Plane, .order = -1})
        .size = Vec2{kBodySize * 1.6f, kBodySize * 1.6f};
    auto& body = AddArt(object, "Body", picture, {.layer = SortingLayers::Plane, .order = 2});
    body.size = Vec2{kBodySize, kBodySize};
    // The bob is on the picture alone. The fire point and the other parts are children of the
    // drone, not of the body, so they keep still while it moves.
    body.Object().Add<IdleMotion>().bob = {0, 0.04f};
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

struct BeamParts {
    Ref<ParticleSystem> muzzle;
    Ref<LineRenderer> line;
};

// The beam's line has a child object of its own, apart from the muzzle particles, so that it can
// be switched off without them.
BeamParts AddCurveBeam(SceneObject& object) {
    BeamParts parts;
    parts.muzzle = AddParticles(
        object, "Muzzle",
        {.sprite = "effects/glow", .rate = 24, .loop = true, .lifetime = {0.15f, 0.3f}, .size = {0.25f, 0.4f}},
        {.color = Palette::Violet, .at = {kMuzzle.x, kMuzzle.y}});
    SceneObject& beam = object.AddChild("Beam");
    LineRenderer& line = AddLine(beam, Palette::Violet, 0.16f);
    line.sprite = "effects/beam";
    line.tileLength = 1;
    line.scrollSpeed = 4;
    parts.line = line;
    // Whoever fires must activate the line's object, since the line cannot show while its object
    // is inactive.
    beam.SetActive(false);
    return parts;
}

// The disc and the vortex hang under the blade, so moving the blade carries all three, while
// turning the disc leaves the collider and the particles as they are.
struct BladeParts {
    Ref<SceneObject> blade;
    Ref<SceneObject> visual;
    Ref<ParticleSystem> vortex;
};

// Its collider is off until the blade is thrown.
BladeParts AddBlade(SceneObject& object) {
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
    // The vortex loops, but with playOnEnable off it waits until it is told to play.
    auto& vortex = AddParticles(blade, "Vortex",
                                {.sprite = "effects/spark",
                                 .rate = 40,
                                 .loop = true,
                                 .lifetime = {0.2f, 0.4f},
                                 .speed = {1, 2.5f},
                                 .size = {0.12f, 0.22f},
                                 .radius = 0.3f,
                                 .playOnEnable = false},
                                {.color = Palette::Gold, .layer = SortingLayers::Effects});
    return {blade, disc.Object(), vortex};
}

// The two points are children of the drone and not of the arc, so they stay visible while the arc
// is inactive.
struct ArcParts {
    Ref<LaserCurveController> controller;
    Ref<ShieldDroneCollider> collider;
    Ref<SceneObject> left;
    Ref<SceneObject> right;
};

// The controller starts inactive, and the arc rests on the drone until it is raised.
ArcParts AddArc(SceneObject& object) {
    SceneObject& arc = object.AddChild("Arc");
    LineRenderer& outer = AddLine(arc, Palette::Green, 0.09f);
    // In the arc's own space the points of the line move with the drone; in world space they would
    // have to be moved after it.
    outer.worldSpace = false;
    auto& controller = arc.Add<LaserCurveController>();
    controller.lineRenderer = outer;
    // Under the arc like the guard below, so that switching the arc on or off takes both lines and
    // the collider with it.
    SceneObject& inner = arc.AddChild("Inner");
    LineRenderer& innerLine = AddLine(inner, Palette::Green.WithAlpha(0.6f), 0.05f);
    innerLine.worldSpace = false;
    controller.childLineRenderer = innerLine;

    SceneObject& guard = arc.AddChild("Guard");
    guard.SetLayer(Layers::Shield);
    guard.Add<PolygonCollider>().isTrigger = true;
    auto& collider = guard.Add<ShieldDroneCollider>();
    collider.renderer = outer;
    controller.shieldDroneCollider = collider;
    arc.SetActive(false);

    ArcParts parts{controller, collider, {}, {}};
    for (auto [field, name] : {std::pair{&parts.left, "LeftPoint"}, {&parts.right, "RightPoint"}}) {
        SceneObject& point = object.AddChild(name);
        AddArt(point, "Spark", "effects/star",
               {.color = Palette::Green, .layer = SortingLayers::Effects, .scale = 0.25f});
        *field = point;
    }
    return parts;
}

Template ArcTemplate() {
    return {"ElectricArc", [](SceneObject& object) {
                LineRenderer& line = AddLine(object, Palette::Blue, 0.07f);
                line.material.glow = 70;
                object.Add<ElectricArcRenderer>();
            }};
}

struct EmitterParts {
    Ref<SceneObject> left;
    Ref<SceneObject> right;
};

EmitterParts AddEmitters(SceneObject& object) {
    EmitterParts parts;
    for (auto [field, name, x] :
         {std::tuple{&parts.left, "LeftEmitter", -0.3f}, {&parts.right, "RightEmitter", 0.3f}}) {
        SceneObject& emitter = object.AddChild(name);
        emitter.SetLocalPosition({x, 0.05f, 0});
        AddArt(emitter, "Core", "effects/glow",
               {.color = Palette::Blue, .layer = SortingLayers::Effects, .scale = 0.3f});
        AddArt(emitter, "Spark", "effects/star", {.color = kWhite, .layer = SortingLayers::Effects, .scale = 0.18f})
            .Object()
            .Add<IdleMotion>()
            .pulse = 0.2f;
        *field = emitter;
    }
    return parts;
}

// Each kind's parts, handed to the drone or to its demonstration.
template <class Kind>
void FitParts(SceneObject& object, Kind& kind) {
    // The fields that a kind has decide its branch at compile time, and the order counts. A kind
    // with infinitePiercingBulletEffect has a firePoint too, so it would stop at the second test
    // if that came first, and get a muzzle but no effect. Renaming one of the tested fields sends
    // a kind to another branch.
    if constexpr (requires { kind.infinitePiercingBulletEffect; }) {
        kind.firePoint = AddMuzzle(object);
        kind.infinitePiercingBulletEffect = ComponentType::Of<BulletInfinitePiercingEffect>();
    } else if constexpr (requires { kind.firePoint; }) {
        kind.firePoint = AddMuzzle(object);
    } else if constexpr (requires { kind.electricArcRendererPrefab; }) {
        EmitterParts emitters = AddEmitters(object);
        kind.leftObject = emitters.left;
        kind.rightObject = emitters.right;
        kind.electricArcRendererPrefab = ArcTemplate();
    } else if constexpr (requires { kind.laserLineRenderer; }) {
        BeamParts beam = AddCurveBeam(object);
        kind.muzzleParticleSystem = beam.muzzle;
        kind.laserLineRenderer = beam.line;
    } else if constexpr (requires { kind.sawBladeTransform; }) {
        BladeParts blade = AddBlade(object);
        kind.sawBladeTransform = blade.blade;
        kind.sawBladeVisualTransform = blade.visual;
        kind.vortexParticle = blade.vortex;
    } else {
        // No test guards this last branch: a kind that matches none of the tests above must have
        // the controller and the two shield points, or the code does not compile.
        ArcParts arc = AddArc(object);
        kind.laserCurveController = arc.controller;
        kind.leftShieldPoint = arc.left;
        kind.rightShieldPoint = arc.right;
        // The demonstration has no plane whose stats could count.
        arc.collider->ignorePlaneStat = std::is_same_v<Kind, ShieldDroneSample>;
    }
}

// The picture is copied when the template is made, so the drone's icon must be set by then; a
// later change of the icon does not reach the template.
template <class Kind>
Template Make(std::string name, const std::shared_ptr<DroneSO>& drone, Color glow) {
    // The drone keeps this template, so the template keeps only its picture.
    return {std::move(name), [picture = drone->droneIconSprite, glow](SceneObject& object) {
                DroneBody(object, picture, glow);
                // Add runs before FitParts starts, so the component is on the object before its
                // fields are filled. It cannot rely on them while it is being added.
                FitParts(object, object.Add<Kind>());
            }};
}

// The drone's object, or with `Sample`, the demonstration's copy of it.
template <bool Sample>
Template DroneTemplate(const std::shared_ptr<DroneSO>& drone) {
    std::string name = (Sample ? "DemoDrone" : "Drone") + std::to_string(drone->droneId);
    // An id without a case, such as 3, gets an empty template. A new kind needs a case here with
    // both of its types, the fight's and the demonstration's.
    switch (drone->droneId) {
        case 0: return Make<std::conditional_t<Sample, ShotgunDroneSample, ShotgunDrone>>(name, drone, Palette::Orange);
        case 1:
            return Make<std::conditional_t<Sample, ElectricityDroneSample, ElectricityDrone>>(name, drone,
                                                                                              Palette::Blue);
        case 2:
            return Make<std::conditional_t<Sample, CurveLaserDroneSample, CurveLaserDrone>>(name, drone,
                                                                                            Palette::Violet);
        case 4: return Make<std::conditional_t<Sample, ShieldDroneSample, ShieldDrone>>(name, drone, Palette::Green);
        case 5: return Make<std::conditional_t<Sample, SniperDroneSample, SniperDrone>>(name, drone, Palette::Red);
        case 6:
            return Make<std::conditional_t<Sample, SawBladeDroneSample, SawBladeDrone>>(name, drone, Palette::Orange);
        default: return {};
    }
}

void AddDronePools(MainScene& scene) {
    Template shellSpark = HitSpark("ShotgunHit", Palette::Orange, 0.35f);
    Template sniperSpark = HitSpark("SniperHit", Palette::Red, 0.3f);
    AddPool(scene, shellSpark);
    AddPool(scene, sniperSpark);
    AddPool(scene, MuzzleFlash("ShotgunMuzzle", Palette::Orange, 0.5f));
    AddPool(scene, MuzzleFlash("SniperBulletMuzzle", Palette::Red, 0.6f));
    // This tag comes from the bullet's class, so the two cannot drift apart. The sniper's shot is
    // a plain Bullet and has its tag spelled out here.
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

// The drones must already have their ids and icons. The pools are added once per call, even for an
// empty list, so a second call would add them again.
void FitDroneObjects(MainScene& scene, const std::vector<std::shared_ptr<DroneSO>>& drones) {
    for (const std::shared_ptr<DroneSO>& drone : drones) drone->dronePrefab = DroneTemplate<false>(drone);
    AddDronePools(scene);
}

Template DroneSampleObject(const std::shared_ptr<DroneSO>& drone) {
    return DroneTemplate<true>(drone);
}
