/*
 * Registers the laser family: its cards and three pools of beams that differ in colour and width.
 * AddBeam makes a recipe for each look, and the look's number becomes part of the pool's tag. A
 * built beam is one object with the Laser and its line, plus children for the emitter and for the
 * burn where it hits.
 */
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "engine/render/line_renderer.h"
#include "skills/laser/laser_beam.h"

namespace {

constexpr float kReach = 5;  // past the far edge of the field
constexpr float kWidth = 0.14f;
constexpr float kEmitterInset = 0.16f;

void AddBeam(MainScene& scene, int lookLevel, Color color, float width) {
    // Captures by value, because the recipe is kept by the pool and may run after AddBeam has
    // returned; references to color and width would then dangle.
    auto build = [=](SceneObject& object) {
        auto& laser = object.Add<Laser>();
        laser.MaxLength = kReach;
        // Limits the beam to the Breakable layer.
        laser.layerMask = Layers::Breakable;

        auto& line = object.Add<LineRenderer>();
        line.width = width;
        line.sprite = "effects/beam";
        line.color = color;
        line.sortingLayer = SortingLayers::Projectiles;
        // Additive drawing adds the beam's light to what lies behind it instead of covering it.
        line.material.additive = true;
        // Starts switched off, so a freshly built beam shows no line before it is turned on.
        line.SetEnabled(false);

        // The beam points along its own z; the emitter stands upright on the screen, just inside its edge.
        SceneObject& emitter = AddArt(object, "Emitter", "skills/laser/emitter",
                                      {.color = color, .layer = SortingLayers::Projectiles, .order = 1})
                                   .Object();
        emitter.SetLocalPosition(kForward * kEmitterInset);
        emitter.SetLocalRotation(RotationFromEuler({0, -90, 0}));
        // Burn and glow share this parent, so the laser can handle both through the one reference
        // in HitEffect.
        SceneObject& end = object.AddChild("HitEffect");
        ParticleSettings burn = SparkBurst(0, 0.4f);
        burn.rate = 40;
        burn.loop = true;
        burn.duration = 1;
        burn.spread = 150;  // sprays back off the burnt surface
        AddParticles(end, "Burn", burn, {.color = color, .layer = SortingLayers::Effects});
        AddParticles(end, "Glow", FlashBurst(0.35f), {.color = color, .layer = SortingLayers::Effects});
        laser.HitEffect = end;
    };
    // The tag carries the look's number, as in Laser_3, while the template inside is called plain
    // Laser in every pool.
    scene.The<ObjectPooler>().AddPool("Laser_" + std::to_string(lookLevel), Template{"Laser", build}, 1);
}

}  // namespace

// Beams that burn across the upper field, and come back after a rest.
void AddLaserFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "LaserBeam", .icon = "beam", .skillPoint = 7, .planeEffects = Adds<LaserBeam>()},
        {.name = "EnhancedBeam",
         .icon = "enhanced",
         .needs = {"LaserBeam"},
         .skillPoint = 6,
         .planeEffects = Adds<EnhancedBeam>()},
        {.name = "TwinLasers",
         .icon = "twin",
         .needs = {"LaserBeam"},
         .skillPoint = 8,
         .planeEffects = Adds<TwinLasers>()},
        // Each sets what the one it needs set, and more.
        {.name = "PersistentBeam",
         .icon = "persistent",
         .needs = {"EnhancedBeam"},
         .skillPoint = 8,
         .planeEffects = Adds<PersistentBeam>()},
        {.name = "IntensifiedBeam",
         .icon = "intensified",
         .needs = {"TwinLasers", "PersistentBeam"},
         .skillPoint = 10,
         .planeEffects = Adds<IntensifiedBeam>()},
    };
    AddFamily(scene, "Laser", "skills/laser", cards);
    AddBeam(scene, 0, Palette::Green, kWidth);
    // Pools exist for looks 0, 3 and 4, so a tag built from another number matches none of them.
    // The widths come to 0.14, 0.14 * 1.4 = 0.196 and 0.14 * 1.8 = 0.252.
    AddBeam(scene, 3, Palette::Gold, kWidth * 1.4f);
    AddBeam(scene, 4, Palette::Violet, kWidth * 1.8f);
}
