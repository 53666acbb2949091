/*
 * Registers two families that share one building block, a force field with a ring to show its
 * reach. AddField makes that block as a child; BuildMine puts it under a mine with art of its own,
 * BuildPulse under an otherwise bare object with sparks. Each family then adds its cards and its
 * pools, and the mine's explosion has a pool too.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "skills/magnetic/force_field.h"
#include "skills/magnetic/magnetic_mine.h"
#include "skills/magnetic/magnetic_pulse.h"

namespace {

constexpr float kRingArtRadius = 1.44f;  // of skills/magnetic_pulse/ring, at scale 1
// Starts at 0.2 rather than zero, so the curve's low end still has some strength, and reaches full
// strength at 1.
const Curve kFalloff{{0, 0.2f}, {1, 1}};

// Hangs a field under the parent, with its ring one level further down. The order places the ring
// among other art in the Effects layer.
ForceField& AddField(SceneObject& parent, Color color, int order) {
    SceneObject& holder = parent.AddChild("Field");
    auto& field = holder.Add<ForceField>();
    field.falloffCurve = kFalloff;
    // The field gets this object as its visual, apart from the ring's art, so the art's own
    // correction in scale stays separate from whatever the field does to the visual.
    SceneObject& visual = holder.AddChild("Reach");
    AddArt(visual, "Ring", "skills/magnetic_pulse/ring",
           {.color = color.WithAlpha(0.55f),
            .layer = SortingLayers::Effects,
            .order = order,
            .scale = ForceField::visualNormalScale / kRingArtRadius});
    // With this object at scale 1 the ring's radius is 1.44 * (visualNormalScale / 1.44), which is
    // just visualNormalScale. New ring art needs a new kRingArtRadius, or the ring will no longer
    // match the field.
    field.visualTransform = visual;
    return field;
}

void BuildMine(SceneObject& object) {
    auto& mine = object.Add<MagneticMineBullet>();
    AddArt(object, "Mine", "skills/magnetic_mine/shell", {.color = Palette::Blue, .layer = SortingLayers::Projectiles});
    AddField(object, Palette::Blue, -1);
    // The same three arguments make the pool in AddMagneticMineFamily; keep the two calls alike.
    mine.mineExplodeEffect = HitSpark("MagneticMineExplosion", Palette::Blue, 1.5f);
}

void BuildPulse(SceneObject& object) {
    // Order -3 against the mine's -1 in the same layer, so the mine's ring is drawn over this one
    // where they overlap.
    AddField(object, Palette::Cyan, -3);
    ParticleSettings sparks = SparkBurst(0, 0.6f);
    sparks.rate = 18;
    sparks.loop = true;
    sparks.duration = 1;
    sparks.radius = 1.2f;
    // The sparks live in the object's own space, so they move along with the field instead of
    // trailing behind it.
    sparks.worldSpace = false;
    AddParticles(object, "Sparks", sparks, {.color = Palette::Cyan, .layer = SortingLayers::Effects});
}

}  // namespace

// A mine thrown ahead, which draws balls in before it goes off.
void AddMagneticMineFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "MagneticMine", .icon = "mine", .skillPoint = 6, .planeEffects = Adds<MagneticMine>()},
        {.name = "MagneticPower",
         .icon = "power",
         .needs = {"MagneticMine"},
         .skillPoint = 6,
         .planeEffects = Adds<MagneticPower>()},
        {.name = "MagneticExplosionPower",
         .icon = "explosion",
         .needs = {"MagneticMine"},
         .skillPoint = 7,
         .planeEffects = Adds<MagneticExplosionPower>()},
        {.name = "MagneticEnhancedRange",
         .icon = "range",
         .needs = {"MagneticExplosionPower"},
         .skillPoint = 8,
         .planeEffects = Adds<MagneticEnhancedRange>()},
        {.name = "MagneticExpandedArea",
         .icon = "area",
         .needs = {"MagneticPower", "MagneticEnhancedRange"},
         .skillPoint = 9,
         .planeEffects = Adds<MagneticExpandedArea>()},
    };
    AddFamily(scene, "MagneticMine", "skills/magnetic_mine", cards);
    AddPool(scene, {MagneticMineBullet::kPoolTag, BuildMine});
    AddPool(scene, HitSpark("MagneticMineExplosion", Palette::Blue, 1.5f));
}

// A field about the plane that keeps balls away, and with its upgrades hurts them.
void AddMagneticPulseFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "MagneticPulse", .icon = "pulse", .skillPoint = 6, .planeEffects = Adds<MagneticPulse>()},
        {.name = "PowerSurge",
         .icon = "surge",
         .needs = {"MagneticPulse"},
         .skillPoint = 6,
         .planeEffects = Adds<PowerSurge>()},
        {.name = "HarmfullField",
         .icon = "harmful",
         .needs = {"MagneticPulse"},
         .skillPoint = 8,
         .planeEffects = Adds<HarmfullField>()},
        {.name = "ExtendedZone",
         .icon = "zone",
         .needs = {"HarmfullField"},
         .skillPoint = 7,
         .planeEffects = Adds<ExtendedZone>()},
        {.name = "MagneticShockwave",
         .icon = "shockwave",
         .needs = {"PowerSurge", "ExtendedZone"},
         .skillPoint = 9,
         .planeEffects = Adds<MagneticShockwave>()},
    };
    AddFamily(scene, "MagneticPulse", "skills/magnetic_pulse", cards);
    // The tag comes from the MagneticPulse effect, but the pooled object does not carry that
    // component, just the field and the sparks.
    AddPool(scene, {MagneticPulse::kPoolTag, BuildPulse});
}
