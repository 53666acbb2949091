/*
 * Sets up the spike skills: it registers the five cards, pools the hit spark and the two-layered
 * spike, and stores the colours by level. FinishSpike is handed to the projectile template, to
 * complete a spike on top of the common projectile parts. The colours go into the scene's
 * PlaneSkillLevels, which has to be there before AddSpikeFamily runs.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "skills/plane_skill_levels.h"
#include "skills/spike/lumra_spikes.h"

namespace {

constexpr float kSpikeSpeed = 7;

// Get fetches the collider and the renderer that the projectile template has to have added before
// this step. The core is a renderer of its own, so that the outline and the inside can take
// different colours.
void FinishSpike(SpikeBullet& spike) {
    spike.myCollider = spike.Get<Collider>();
    spike.outlineRenderer = spike.Get<SpriteRenderer>();
    spike.insideRenderer = AddArt(spike.Object(), "Core", "skills/spike/spike_core",
                                  {.color = Palette::Magenta, .layer = SortingLayers::Projectiles, .order = 1});
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // The two lists pair up entry by entry: white with magenta for the first three, then gold with
    // orange, then violet with cyan.
    looks.spikeOutsideColorsByLevel = {kWhite, kWhite, kWhite, Palette::Gold, Palette::Violet};
    looks.spikeInsideColorsByLevel = {Palette::Magenta, Palette::Magenta, Palette::Magenta, Palette::Orange,
                                      Palette::Cyan};
}

}  // namespace

// A ring of spikes every few volleys.
void AddSpikeFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "LumraSpikes", .icon = "spikes", .skillPoint = 6, .planeEffects = Adds<LumraSpikes>()},
        {.name = "ShinySpikes",
         .icon = "shiny",
         .needs = {"LumraSpikes"},
         .skillPoint = 6,
         .planeEffects = Adds<ShinySpikes>()},
        {.name = "TriplePoint",
         .icon = "triple",
         .needs = {"LumraSpikes"},
         .skillPoint = 7,
         .planeEffects = Adds<TriplePoint>()},
        {.name = "LongSpikes",
         .icon = "long",
         .needs = {"ShinySpikes"},
         .skillPoint = 7,
         .planeEffects = Adds<LongSpikes>()},
        {.name = "DoubleExtraction",
         .icon = "double",
         .needs = {"TriplePoint", "LongSpikes"},
         .skillPoint = 9,
         .planeEffects = Adds<DoubleExtraction>()},
    };
    AddFamily(scene, "Spike", "skills/spike", cards);
    const Template spark = HitSpark("SpikeHit", Palette::Magenta, 0.35f);
    AddPool(scene, spark);
    AddPool(scene, Projectile<SpikeBullet>(
                       {SpikeBullet::kPoolTag, "skills/spike/spike", kWhite, kSpikeSpeed, 0.08f, spark}, FinishSpike));
    AddLooks(scene);
}
