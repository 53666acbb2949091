/*
 * Ties each ultimate to the component type that carries it out, and builds the laser's beam.
 * FitUltimateEffects asks EffectOf for a type by name, stores it in the shared entry, then
 * registers BuildBeam under the laser's pool tag. BuildBeam makes the line, the muzzle glow and
 * the effects at the far end, and gives UltimateLaser references to them.
 */
#include "content/loadout/ultimate_objects.h"

#include "content/plane/projectiles.h"
#include "content/widgets/world_art.h"
#include "engine/render/line_renderer.h"
#include "loadout/ultimates/ultimate_effects.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "loadout/ultimates/ultimate_so.h"

namespace {

constexpr Color kBeamColor = Palette::Green;

void BuildBeam(SceneObject& object) {
    auto& beam = object.Add<UltimateLaser>();
    beam.layerMask = Layers::Breakable;

    auto& glow = object.Add<LineRenderer>();
    glow.sortingLayer = SortingLayers::Effects;
    glow.width = 0.55f;
    glow.sprite = "effects/beam";
    glow.tileLength = 1.5f;
    glow.scrollSpeed = 3;
    glow.color = kBeamColor;
    glow.material.additive = true;
    glow.material.glow = 60;
    glow.material.glowColor = kBeamColor;
    beam.laser = glow;

    auto& muzzle = AddParticles(object, "Muzzle",
                                {.sprite = "effects/glow",
                                 .rate = 30,
                                 .loop = true,
                                 .lifetime = {0.2f, 0.35f},
                                 .speed = {0.2f, 0.8f},
                                 .size = {0.4f, 0.7f}},
                                {.color = kBeamColor, .layer = SortingLayers::Effects});
    beam.Effects = {muzzle};

    // The hit effects get a child of their own, so the beam's end can be placed apart from the
    // line and the muzzle.
    SceneObject& end = object.AddChild("HitEffect");
    beam.HitEffect = end;
    ParticleSettings sparks = SparkBurst(4, 1);
    // These three settings turn a burst into a steady stream of 40 sparks a second for as long as
    // it plays.
    sparks.rate = 40;
    sparks.loop = true;
    sparks.duration = 1;
    beam.Hit = {
        AddParticles(end, "Sparks", sparks, {.color = kWhite, .layer = SortingLayers::Effects}),
        AddParticles(
            end, "Glow",
            {.sprite = "effects/glow", .rate = 20, .loop = true, .lifetime = {0.15f, 0.25f}, .size = {0.6f, 0.9f}},
            {.color = kBeamColor, .layer = SortingLayers::Effects})};
}

// The comparison is exact, and a name that is neither Laser nor MadKing gets the satellite without
// an error. A new ultimate therefore needs its own line here.
ComponentType EffectOf(const std::string& name) {
    if (name == "Laser") return ComponentType::Of<LaserUltimate>();
    if (name == "MadKing") return ComponentType::Of<MadKingUltimate>();
    return ComponentType::Of<SatteliteUltimate>();
}

}  // namespace

void FitUltimateEffects(MainScene& scene, const std::vector<std::shared_ptr<UltimateSO>>& ultimates) {
    for (const std::shared_ptr<UltimateSO>& ultimate : ultimates) {
        ultimate->ultimateEffectPrefab = EffectOf(ultimate->ultimateName);
    }
    // Stands outside the loop, so the beam is pooled once however many ultimates the list holds.
    AddPool(scene, {UltimateLaser::kPoolTag, BuildBeam}, 1);
}
