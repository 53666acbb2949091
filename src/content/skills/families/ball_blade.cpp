/*
 * Registers four skill families: ball, blade, boomerang and buster sword. Each family function
 * lists five cards, passes them to AddFamily and then registers the builder of its object. The
 * first three go into pools along with their hit sparks, while the buster sword is stored as a
 * prefab on the ObjectPooler. A builder adds the skill's component, a trigger and the art, and
 * gives the component its renderers. The level colours of all four families are set by
 * AddBusterSwordFamily, so the others rely on that call for them.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "engine/scene/idle_motion.h"
#include "skills/ball/bouncing_ball.h"
#include "skills/blade/blade_formation.h"
#include "skills/boomerang/boomerang_thrower.h"
#include "skills/buster_sword/buster_sword_skill.h"
#include "skills/plane_skill_levels.h"

namespace {

constexpr float kOrbArtRadius = 0.44f;  // skills/ball/orb at scale 1
constexpr float kBoomerangOut = 5.5f;   // units a second
constexpr float kBoomerangBack = 7;
// At the speeds above, 4 units take about 0.73 seconds out and 0.57 back.
constexpr float kBoomerangReach = 4;

// Puts the object itself on the bullet layer, and returns the collider so that the caller can
// adjust it, as BuildSword does with the offset.
CircleCollider& AddTrigger(SceneObject& object, float radius) {
    object.SetLayer(Layers::Bullet);
    auto& trigger = object.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(radius);
    return trigger;
}

void BuildOrb(SceneObject& object) {
    auto& ball = object.Add<BallBullet>();
    AddTrigger(object, kOrbArtRadius);
    // Half of the art's radius, 0.22, while the trigger keeps the whole 0.44.
    ball.radius = kOrbArtRadius * 0.5f;
    ball.collisionLayer = Layers::Border;
    // The same arguments as for the pool in AddBallFamily; the two must be changed together.
    ball.bulletHitParticle = HitSpark("BallBulletHit", Palette::Cyan, 0.4f);
    ball.spriteRenderer = AddArt(object, "Orb", "skills/ball/orb", {.layer = SortingLayers::Projectiles});
}

void BuildSword(SceneObject& object) {
    auto& sword = object.Add<Sword>();
    // Raised by 0.1 like both pieces of art, so that the trigger stays on the blade.
    AddTrigger(object, 0.16f).SetOffset({0, 0.1f});
    sword.outlineRenderer =
        AddArt(object, "Blade", "skills/blade/sword", {.layer = SortingLayers::Projectiles, .at = {0, 0.1f}});
    // Order 1 on the same layer draws the core over the blade.
    sword.insideRenderer = AddArt(object, "Core", "skills/blade/sword_core",
                                  {.layer = SortingLayers::Projectiles, .order = 1, .at = {0, 0.1f}});
}

void BuildBoomerang(SceneObject& object) {
    auto& boomerang = object.Add<Boomerang>();
    AddTrigger(object, 0.3f);
    boomerang.boomerangForwardSpeed = kBoomerangOut;
    boomerang.boomerangBackwardSpeed = kBoomerangBack;
    boomerang.targetHeight = kBoomerangReach;
    boomerang.bulletHitParticle = HitSpark("BoomerangHit", Palette::Gold, 0.4f);
    // The art hangs on a child that spins, so the boomerang's own object, which carries the
    // trigger, keeps its rotation.
    SceneObject& spinner = object.AddChild("Spinner");
    auto& spin = spinner.Add<IdleMotion>();
    spin.spin = -900;
    // Follows game time, so the spin stops when the game stands still.
    spin.unscaled = false;
    boomerang.outlineRenderer =
        AddArt(spinner, "Arms", "skills/boomerang/boomerang", {.layer = SortingLayers::Projectiles});
    boomerang.insideRenderer =
        AddArt(spinner, "Core", "skills/boomerang/boomerang_core", {.layer = SortingLayers::Projectiles, .order = 1});
}

// A blade one unit long from the plane, which the swing grows threefold.
void BuildBusterSword(SceneObject& object) {
    constexpr float kArtScale = 0.5f;
    // Half the blade's length: centred here, a blade of one unit runs from 0 to 1, and turning the
    // object swings it about its lower end.
    constexpr Vec2 kMiddle{0, 0.5f};
    auto& sword = object.Add<BusterSword>();
    // With a scale of 0 the blade and its trigger have no extent until the swing makes them grow.
    object.SetLocalScale(0);
    SceneObject& edge = object.AddChild("Edge");
    // The trigger's centre is at 0.55 and its height is 0.75, so it covers 0.175 to 0.925 and
    // leaves out both ends of the blade. Grown threefold, that is 0.525 to 2.775.
    edge.SetLocalPosition(kMiddle + Vec2{0, 0.05f});
    // The child carries the collider, so it is the child that goes on the bullet layer.
    edge.SetLayer(Layers::Bullet);
    auto& trigger = edge.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.SetSize({0.22f, 0.75f});
    // The collider and the BusterSword component sit on different objects, so the child needs this
    // link back to the sword.
    edge.Add<SwordCollider>().busterSword = sword;
    sword.outlineRenderer = AddArt(object, "Blade", "skills/buster_sword/blade",
                                   {.layer = SortingLayers::Projectiles, .at = kMiddle, .scale = kArtScale});
    sword.insideRenderer = AddArt(object, "Core", "skills/buster_sword/blade_core",
                                  {.color = kWhite.WithAlpha(0.35f),
                                   .layer = SortingLayers::Projectiles,
                                   .order = 1,
                                   .at = kMiddle,
                                   .scale = kArtScale});
    // Starts from the settings of a burst and turns them into a looping stream, spread over an
    // area about as long as the blade.
    ParticleSettings sparks = SparkBurst(0, 0.3f);
    sparks.rate = 30;
    sparks.loop = true;
    sparks.duration = 1;
    sparks.area = {0.15f, 0.6f};
    sparks.colorOverLife = {{0, kWhite}, {0.3f, Palette::Orange}, {1, kTransparent}};
    sword.particleSystem = AddParticles(object, "Sparks", sparks, {.layer = SortingLayers::Effects, .at = kMiddle});
}

// Each list has five colours, one for a level. Outside and inside lists belong together by
// position: the third blade entry pairs green outside with cyan inside. Keep paired lists equally
// long. PlaneSkillLevels must already be in the scene.
void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    looks.bouncingBallColorsByLevel = {Palette::Cyan, Palette::Green, Palette::Blue, Palette::Gold, Palette::Violet};
    looks.bladeFormationOutsideColorsByLevel = {kWhite, Palette::Cyan, Palette::Green, Palette::Gold, Palette::Violet};
    looks.bladeFormationInsideColorsByLevel = {Palette::Cyan, Palette::Blue, Palette::Cyan, Palette::Orange,
                                               Palette::Magenta};
    looks.boomerangOutsideColorsByLevel = {Palette::Gold, Palette::Gold, Palette::Orange, Palette::Green,
                                           Palette::Violet};
    looks.boomerangInsideColorsByLevel = {Palette::Orange, Palette::Green, Palette::Gold, Palette::Cyan,
                                          Palette::Magenta};
    looks.busterSwordColorsByLevel = {Palette::Orange, Palette::Gold, Palette::Green, Palette::Cyan, Palette::Violet};
}

}  // namespace

// A ball of light that ricochets off the side edges through every ball on its way.
void AddBallFamily(MainScene& scene) {
    // The order matters, as AddFamily finds just the cards entered before. BallAmplifier leads to
    // RapidBallLauncher, and BallStorm needs that one and ChainBall, so it stands last.
    const std::vector<CardDesign> cards{
        {.name = "BouncingBall", .icon = "ball", .skillPoint = 6, .planeEffects = Adds<BouncingBall>()},
        {.name = "BallAmplifier",
         .icon = "amplifier",
         .needs = {"BouncingBall"},
         .skillPoint = 6,
         .planeEffects = Adds<BallAmplifier>()},
        {.name = "ChainBall",
         .icon = "chain",
         .needs = {"BouncingBall"},
         .skillPoint = 7,
         .planeEffects = Adds<ChainBall>()},
        // Each sets the damage higher than the one it needs.
        {.name = "RapidBallLauncher",
         .icon = "rapid",
         .needs = {"BallAmplifier"},
         .skillPoint = 8,
         .planeEffects = Adds<RapidBallLauncher>()},
        {.name = "BallStorm",
         .icon = "storm",
         .needs = {"ChainBall", "RapidBallLauncher"},
         .skillPoint = 10,
         .planeEffects = Adds<BallStorm>()},
    };
    AddFamily(scene, "BallBullet", "skills/ball", cards);
    AddPool(scene, {"BallBullet", BuildOrb});
    AddPool(scene, HitSpark("BallBulletHit", Palette::Cyan, 0.4f));
}

// Swords that circle the plane.
void AddBladeFamily(MainScene& scene) {
    // Two branches meet in the last card: SharpAssault leads to BladedFrenzy, which
    // LastStandBlades needs together with ExtendedReach.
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
    // The tag comes from Sword itself, so that the pool and the code using it share one name.
    AddPool(scene, {Sword::kPoolTag, BuildSword}, 6);
    AddPool(scene, HitSpark("SwordHitParticle", kWhite, 0.35f));
}

// A boomerang that flies out and comes back.
void AddBoomerangFamily(MainScene& scene) {
    // Pusherang builds on Biggerangs, and ExpertThrower joins it with Damagerangs, so both must be
    // listed before it.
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
    // Must match the spark that BuildBoomerang gives the boomerang, in name, colour and size.
    AddPool(scene, HitSpark("BoomerangHit", Palette::Gold, 0.4f));
}

// A huge sword that the plane swings across the field.
void AddBusterSwordFamily(MainScene& scene) {
    // DoubleSlash follows CooldownSurge, and SharpestSlash needs it along with PowerSlash.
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
    // The family name, with its space, is the key for the unlock level in the data; the prefab's
    // name below is written without one.
    AddFamily(scene, "Buster Sword", "skills/buster_sword", cards);
    // Fills a field of the ObjectPooler, which must therefore be in the scene before this runs.
    scene.The<ObjectPooler>().busterSwordPrefab = {"BusterSword", BuildBusterSword};
    AddLooks(scene);
}
