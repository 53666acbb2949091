/*
 * Sets up the coil skills: it registers the five cards, pools the coil and stores its colours by
 * level. BuildCoil gives a coil its tower picture, a crackle of particles and a template for its
 * arcs, and BuildArc makes one arc whenever that template is used. The colours go into the scene's
 * PlaneSkillLevels, which has to exist before AddTeslaFamily runs.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "engine/render/line_renderer.h"
#include "skills/plane_skill_levels.h"
#include "skills/tesla/tesla_coil.h"

namespace {

constexpr float kArcWidth = 0.06f;

void BuildArc(SceneObject& object) {
    auto& line = object.Add<LineRenderer>();
    line.width = kArcWidth;
    line.sortingLayer = SortingLayers::Projectiles;
    // Additive blending adds the arc's light to what lies behind it, so crossing arcs grow
    // brighter instead of covering each other.
    line.material.additive = true;
    object.Add<ElectricArcRenderer>();
}

void BuildCoil(SceneObject& object) {
    auto& coil = object.Add<TeslaCoilBullet>();
    coil.lineColor = Palette::Violet;
    // The coil gets only a name and a builder here; building the coil doesn't yet build an arc.
    coil.electricArcRendererPrefab = {"ElectricArc", BuildArc};
    AddArt(object, "Coil", "skills/tesla/tower", {.color = Palette::Violet, .layer = SortingLayers::Projectiles});
    // Each spark has faded to transparent by the end of its life, so it doesn't vanish abruptly.
    // One that lives for 0.35 is white at 0.4 * 0.35 = 0.14.
    ParticleSettings crackle{.sprite = "effects/star",
                             .rate = 24,
                             .loop = true,
                             .lifetime = {0.15f, 0.35f},
                             .speed = {0.3f, 1.2f},
                             .size = {0.1f, 0.22f},
                             .colorOverLife = {{0, Palette::Violet}, {0.4f, kWhite}, {1, kTransparent}}};
    coil.particles = {AddParticles(object, "Crackle", crackle, {.layer = SortingLayers::Effects, .at = {0, 0.22f}})};
}

void AddLooks(MainScene& scene) {
    scene.The<PlaneSkillLevels>().teslaCoilColorsByLevel = {Palette::Violet, Palette::Violet, Palette::Violet,
                                                            Palette::Cyan, Palette::Gold};
}

}  // namespace

// A coil thrown ahead, which arcs to the nearest balls and burns them.
void AddTeslaFamily(MainScene& scene) {
    const std::vector<CardDesign> cards{
        {.name = "TeslaCoil", .icon = "coil", .skillPoint = 7, .planeEffects = Adds<TeslaCoil>()},
        {.name = "ExtraTarget",
         .icon = "extra",
         .needs = {"TeslaCoil"},
         .skillPoint = 6,
         .planeEffects = Adds<ExtraTarget>()},
        {.name = "LongerCharge",
         .icon = "longer",
         .needs = {"TeslaCoil"},
         .skillPoint = 6,
         .planeEffects = Adds<LongerCharge>()},
        {.name = "TeslaCoilPowerBoost",
         .icon = "boost",
         .needs = {"ExtraTarget"},
         .skillPoint = 8,
         .planeEffects = Adds<TeslaCoilPowerBoost>()},
        {.name = "TeslaCoilOv",
         .icon = "overload",
         .needs = {"LongerCharge", "TeslaCoilPowerBoost"},
         .skillPoint = 10,
         .planeEffects = Adds<TeslaCoilOv>()},
    };
    AddFamily(scene, "teslacoil", "skills/tesla", cards);
    AddPool(scene, {TeslaCoilBullet::kPoolTag, BuildCoil});
    AddLooks(scene);
}
