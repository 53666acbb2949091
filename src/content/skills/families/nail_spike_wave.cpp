/*
 * Registers the nail, spike and wave families, each with its cards, a pool for its object and a
 * pool for its hit effect. The nail is built from nothing by BuildNail, while spikes and waves
 * start as common projectiles and pass through FinishSpike or FinishWave for their second layer of
 * art and their references. One AddLooks writes the colours for both spikes and waves, and
 * AddWaveFamily calls it.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "skills/nail/lumra_nail.h"
#include "skills/plane_skill_levels.h"
#include "skills/spike/lumra_spikes.h"
#include "skills/wave/wave.h"

namespace {

constexpr float kSpikeSpeed = 7;
constexpr float kWaveSpeed = 4;
constexpr Color kSteel = Color::Hex(0xC9D6FF);

void BuildNail(SceneObject& object) {
    // The trigger is made by hand here, so the layer that decides what it can touch has to be set
    // by hand as well.
    object.SetLayer(Layers::Bullet);
    object.Add<Nail>();
    auto& trigger = object.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(0.28f);
    AddArt(object, "Nail", "skills/nail/nail", {.color = kSteel, .layer = SortingLayers::Projectiles});
}

// Expects a projectile that already has its collider and sprite, since it looks both up instead of
// adding them.
void FinishSpike(SpikeBullet& spike) {
    spike.myCollider = spike.Get<Collider>();
    // The projectile's own sprite serves as the outline; the core added next is drawn over it with
    // order 1.
    spike.outlineRenderer = spike.Get<SpriteRenderer>();
    spike.insideRenderer = AddArt(spike.Object(), "Core", "skills/spike/spike_core",
                                  {.color = Palette::Magenta, .layer = SortingLayers::Projectiles, .order = 1});
}

// Turns a round projectile into a wide one. It relies on the sprite and the circle collider being
// there already.
void FinishWave(WaveBullet& wave) {
    wave.outsideRenderer = wave.Get<SpriteRenderer>();
    wave.insideRenderer = AddArt(wave.Object(), "Core", "skills/wave/wave_core",
                                 {.color = Palette::Blue, .layer = SortingLayers::Projectiles, .order = 1});
    // The circle stays next to the box added below. It reaches 0.3 up and down where the box
    // reaches 0.15, and the box reaches 0.75 to each side where the circle stops at 0.3.
    wave.Get<CircleCollider>()->SetRadius(0.3f);
    auto& wide = wave.Object().Add<BoxCollider>();
    // Set to match its use as a detector: a trigger reports what it overlaps without pushing it as
    // a solid body would.
    wide.isTrigger = true;
    wide.SetSize({1.5f, 0.3f});
    // The wave starts with no size, art and all, and stays so until something scales it up.
    wave.Object().SetLocalScale(0);
}

// Covers two families. The spike tables are therefore filled when the wave family is added, not by
// AddSpikeFamily.
void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // The first entries repeat the colours the spike is built with, white outside and magenta
    // inside. Change comes with the fourth and fifth levels.
    looks.spikeOutsideColorsByLevel = {kWhite, kWhite, kWhite, Palette::Gold, Palette::Violet};
    looks.spikeInsideColorsByLevel = {Palette::Magenta, Palette::Magenta, Palette::Magenta, Palette::Orange,
                                      Palette::Cyan};
    looks.waveBulletColorsByLevel = {Palette::Blue, Palette::Blue, Palette::Blue, Palette::Violet, Palette::Gold};
    // Partner of the table above, entry for entry: blue goes with cyan for three levels, then
    // violet with magenta and gold with orange.
    looks.waveBulletColorsByLevel2 = {Palette::Cyan, Palette::Cyan, Palette::Cyan, Palette::Magenta, Palette::Orange};
}

}  // namespace

// Nails that wait in the field and burst against the balls that touch them.
void AddNailFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "LumraNail", .icon = "nail", .skillPoint = 6, .planeEffects = Adds<LumraNail>()},
        {.name = "SteelNails",
         .icon = "steel",
         .needs = {"LumraNail"},
         .skillPoint = 6,
         .planeEffects = Adds<SteelNails>()},
        {.name = "BigNails", .icon = "big", .needs = {"LumraNail"}, .skillPoint = 7, .planeEffects = Adds<BigNails>()},
        {.name = "DoubleNail",
         .icon = "double",
         .needs = {"BigNails"},
         .skillPoint = 8,
         .planeEffects = Adds<DoubleNail>()},
        {.name = "GoldNail",
         .icon = "gold",
         .needs = {"SteelNails", "DoubleNail"},
         .skillPoint = 9,
         .planeEffects = Adds<GoldNail>()},
    };
    AddFamily(scene, "Nail", "skills/nail", cards);
    AddPool(scene, {Nail::kPoolTag, BuildNail});
    // Uses the nail's own steel colour. BuildNail holds no reference to this template, so its name
    // is all that identifies it.
    AddPool(scene, HitSpark("NailExplosion", kSteel, 1));
}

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
    // A single template for the pool and for the spike's hit effect, which keeps them the same.
    const Template spark = HitSpark("SpikeHit", Palette::Magenta, 0.35f);
    AddPool(scene, spark);
    AddPool(scene, Projectile<SpikeBullet>(
                       {SpikeBullet::kPoolTag, "skills/spike/spike", kWhite, kSpikeSpeed, 0.08f, spark}, FinishSpike));
}

// A wide wave that pushes every ball it crosses.
void AddWaveFamily(MainScene& scene) {
    // DoubleWaves lists WavingMore, one step from the root, and BiggerWaves, two steps away
    // through PushingMore.
    const std::vector<CardDesign> cards{
        {.name = "Wave", .icon = "wave", .skillPoint = 6, .planeEffects = Adds<Wave>()},
        {.name = "PushingMore",
         .icon = "push",
         .needs = {"Wave"},
         .skillPoint = 6,
         .planeEffects = Adds<PushingMore>()},
        {.name = "WavingMore",
         .icon = "stronger",
         .needs = {"Wave"},
         .skillPoint = 8,
         .planeEffects = Adds<WavingMore>()},
        {.name = "BiggerWaves",
         .icon = "bigger",
         .needs = {"PushingMore"},
         .skillPoint = 7,
         .planeEffects = Adds<BiggerWaves>()},
        {.name = "DoubleWaves",
         .icon = "double",
         .needs = {"WavingMore", "BiggerWaves"},
         .skillPoint = 9,
         .planeEffects = Adds<DoubleWaves>()},
    };
    AddFamily(scene, "Wave", "skills/wave", cards);
    const Template splash = HitSpark("WaveHit", Palette::Blue, 0.5f);
    AddPool(scene, splash);
    // Built in cyan, with the blue core added by FinishWave, which agrees with the first entries
    // of the two wave tables.
    AddPool(scene,
            Projectile<WaveBullet>({WaveBullet::kPoolTag, "skills/wave/wave", Palette::Cyan, kWaveSpeed, 0.3f, splash},
                                   FinishWave));
    // Needs a PlaneSkillLevels in the scene, which receives the tables.
    AddLooks(scene);
}
