/*
 * Sets up the turret skills: it registers the five cards, then pools the turret with its shot, hit
 * spark and muzzle flash. BuildTurret assembles a base and, apart from it, a barrel that carries
 * the gun and the firing point. The Turret component gets references to the barrel and to that
 * point, and the base is left out because it doesn't turn.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "skills/turret/defender_turret.h"

namespace {

constexpr float kShotSpeed = 9;
constexpr Vec2 kBaseAt{0, 0.28f};  // it stands on the edge of the plane's area, not across it
constexpr Vec2 kBarrelAt{0, 0.42f};
// Measured from the barrel, not from the turret: with the barrel unturned, the muzzle is 0.42 +
// 0.36 = 0.78 above the turret's origin.
constexpr Vec2 kMuzzleAt{0, 0.36f};

void BuildTurret(SceneObject& object) {
    auto& turret = object.Add<Turret>();
    AddArt(object, "Base", "skills/turret/base",
           {.color = Palette::Green, .layer = SortingLayers::Plane, .order = -1, .at = kBaseAt});
    // The gun and the firing point are children of the barrel, so turning the barrel carries both
    // along, while the base stays as it is.
    SceneObject& barrel = object.AddChild("Barrel");
    barrel.SetLocalPosition(kBarrelAt);
    AddArt(barrel, "Gun", "skills/turret/barrel",
           {.color = Palette::Green, .layer = SortingLayers::Plane, .at = {0, 0.1f}});
    SceneObject& muzzle = barrel.AddChild("FirePoint");
    muzzle.SetLocalPosition(kMuzzleAt);
    turret.rotatingVisual = barrel;
    turret.firePoint = muzzle;
}

void AddTurrets(MainScene& scene) {
    // The same spark template gets a pool of its own and is the shot's hit effect, so a change to
    // it here reaches both uses.
    const Template spark = HitSpark("TurretBulletHit", Palette::Green, 0.3f);
    AddPool(scene, spark);
    AddPool(scene, Projectile<TurretBullet>(
                       {TurretBullet::kPoolTag, "skills/turret/shot", Palette::Green, kShotSpeed, 0.07f, spark}));
    AddPool(scene, MuzzleFlash("TurretBulletMuzzle", Palette::Green, 0.3f));
    AddPool(scene, {Turret::kPoolTag, BuildTurret}, 3);
}

}  // namespace

// Guns of their own at the plane's edge of the field, which pick their targets.
void AddTurretFamily(MainScene& scene) {
    using enum StatType;
    const std::vector<CardDesign> cards{
        {.name = "DefenderTurret", .icon = "turret", .skillPoint = 6, .planeEffects = Adds<DefenderTurret>()},
        {.name = "StrongerTurret",
         .icon = "stronger",
         .needs = {"DefenderTurret"},
         .skillPoint = 6,
         .planeEffects = Adds<StrongerTurret>()},
        {.name = "PowerfulTurret",
         .icon = "powerful",
         .needs = {"DefenderTurret"},
         .skillPoint = 7,
         .planeEffects = Adds<PowerfulTurret>()},
        {.name = "LotOfTurret",
         .icon = "lot",
         .needs = {"StrongerTurret"},
         .skillPoint = 9,
         .planeEffects = Adds<LotOfTurret>()},
        // After the other two, whose numbers it passes.
        {.name = "TurretOverload",
         .icon = "overload",
         .needs = {"PowerfulTurret", "LotOfTurret"},
         .skillPoint = 10,
         .planeEffects = Adds<TurretOverload>()},
    };
    AddFamily(scene, "Turret", "skills/turret", cards);
    AddTurrets(scene);
}
