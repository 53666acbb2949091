/*
 * Sets up the wave skills: it registers the five cards, pools the splash and the wave, and stores
 * two colour lists by level. FinishWave turns the common projectile into a wide one with a core
 * picture and a second collider. The lists go into the scene's PlaneSkillLevels, which has to
 * exist before AddWaveFamily runs.
 */
#include "skills/wave/wave.h"
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "skills/plane_skill_levels.h"

namespace {

constexpr float kWaveSpeed = 4;

void FinishWave(WaveBullet& wave) {
    wave.outsideRenderer = wave.Get<SpriteRenderer>();
    wave.insideRenderer = AddArt(wave.Object(), "Core", "skills/wave/wave_core",
                                 {.color = Palette::Blue, .layer = SortingLayers::Projectiles, .order = 1});
    wave.Get<CircleCollider>()->SetRadius(0.3f);
    // The box reaches 0.75 to each side where the circle reaches only 0.3, so the ends of the wide
    // crest can touch balls too. As a trigger it detects overlaps without being a solid wall.
    auto& wide = wave.Object().Add<BoxCollider>();
    wide.isTrigger = true;
    wide.SetSize({1.5f, 0.3f});
    // A wave leaves here at scale 0 and can't be seen until its scale is raised; the collider
    // sizes above are those at scale 1.
    wave.Object().SetLocalScale(0);
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    looks.waveBulletColorsByLevel = {Palette::Blue, Palette::Blue, Palette::Blue, Palette::Violet, Palette::Gold};
    looks.waveBulletColorsByLevel2 = {Palette::Cyan, Palette::Cyan, Palette::Cyan, Palette::Magenta, Palette::Orange};
}

}  // namespace

// A wide wave that pushes every ball it crosses.
void AddWaveFamily(MainScene& scene) {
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
    AddPool(scene,
            Projectile<WaveBullet>({WaveBullet::kPoolTag, "skills/wave/crest", Palette::Cyan, kWaveSpeed, 0.3f, splash},
                                   FinishWave));
    AddLooks(scene);
}
