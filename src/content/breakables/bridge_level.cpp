/*
 * Builds the bridge level's defence as one hidden object tree: a planet under a glass dome, a
 * health readout, sparks and a black hole. BuildBridgeDefence creates the wall component at the
 * root first, and each helper then adds its part below that root and stores a reference to it in
 * the wall, which is the state they share. The finished tree is switched off and handed to the
 * controllers that run the level.
 */
#include "breakables/balls/brekable_deactivator.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/bridge/dome_bridge_wall.h"
#include "content/bosses/boss_catalogue.h"
#include "content/breakables/level_variants.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/world_art.h"
#include "core/layers.h"
#include "core/run/game_logic_controller.h"
#include "core/run/level_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec2 kPlanetCenter{0, -6.25f};
constexpr float kPlanetRadius = 2;
constexpr float kDomeRadius = 2.36f;       // as drawn
constexpr Vec2 kReadoutAt{-1.62f, -4.3f};  // beside the dome, clear of the plane
// Steps of a full circle, 15 degrees each. The dome takes half as many over 180 degrees, so its
// step is 15 degrees too.
constexpr int kOutlineCorners = 24;
constexpr Vec2 kBlackHoleAt{0, -4.4f};

// Behind the balls, which break on the dome.
enum Order { kPlanetOrder, kDomeOrder, kReadout };

// Walks from 0 to the given angle in equal steps and includes both ends, so it returns corners + 1
// points: 12 corners over 180 degrees give 13.
std::vector<Vec2> Arc(float radius, int corners, float degrees) {
    std::vector<Vec2> points;
    for (int corner = 0; corner <= corners; ++corner)
        points.push_back(DirectionAt(degrees * static_cast<float>(corner) / static_cast<float>(corners)).Flat() *
                         radius);
    return points;
}

PlanetDome& BuildPlanet(SceneObject& area, DomeBridgeWall& wall) {
    SceneObject& planet = area.AddChild("Planet");
    planet.SetLocalPosition(kPlanetCenter);
    AddArt(planet, "Body", "bridge/planet",
           {.color = Palette::Orange, .layer = SortingLayers::Effects, .order = kPlanetOrder});
    std::vector<Vec2> rim = Arc(kPlanetRadius, kOutlineCorners, 360);
    // A full turn ends where it began: 24 steps give 25 points, the last on top of the first.
    // Dropping it leaves 24 distinct corners.
    rim.pop_back();
    planet.Add<PolygonCollider>().SetPoints(rim);  // what shatters; the dome takes the contacts
    planet.Add<ShardTint>().color = Palette::Orange;
    wall.planet = planet;

    SceneObject& dome = planet.AddChild("Dome");
    dome.SetLayer(Layers::Deactivator);
    auto& shell = dome.Add<PolygonCollider>();
    shell.isTrigger = true;
    // The half circle keeps both its ends; the side that closes the polygon between them is the
    // flat base.
    shell.SetPoints(Arc(kDomeRadius, kOutlineCorners / 2, 180));
    auto& planetDome = dome.Add<PlanetDome>();
    planetDome.domeBridgeWall = wall;
    planetDome.mat = AddArt(dome, "Glass", "bridge/dome",
                            {.color = Palette::Cyan, .layer = SortingLayers::Effects, .order = kDomeOrder});
    planetDome.mat->material.hitColor = Palette::Red;
    wall.planetDome = planetDome;
    return planetDome;
}

void BuildReadout(SceneObject& area, DomeBridgeWall& wall) {
    SceneObject& readout = area.AddChild("DomeHealth");
    readout.SetLocalPosition(kReadoutAt);
    AddArt(readout, "Shield", "icons/shield",
           {.color = Palette::Cyan,
            .layer = SortingLayers::Effects,
            .order = kReadout,
            .at = {-0.42f, 0},
            .scale = 0.28f});
    wall.domeHealthText =
        AddWorldText(readout, "Value", 0.3f, {.color = Palette::Text, .order = kReadout, .at = {0.12f, 0}});
    // Hidden by itself as well as through the area, so activating the area alone does not show it.
    readout.SetActive(false);
    wall.domeHealthVisual = readout;
}

void BuildEffects(SceneObject& area, DomeBridgeWall& wall) {
    const ParticleSettings sparks{.sprite = "effects/star",
                                  .rate = 14,
                                  .loop = true,
                                  .lifetime = {0.8f, 1.4f},
                                  .speed = {0.2f, 0.5f},
                                  .size = {0.06f, 0.14f},
                                  .direction = 90,
                                  .spread = 40,
                                  .area = {4.4f, 0.2f},
                                  .palette = {Palette::Cyan, Palette::Blue}};
    ParticleSystem& bridge = AddParticles(area, "BridgeSparks", sparks, {.at = {0, -4.9f}});
    wall.bridgeParticle = bridge.Object();

    SceneObject& hole = area.AddChild("BlackHole");
    hole.SetLocalPosition(kBlackHoleAt);
    AddArt(hole, "Swirl", "bridge/black_hole",
           {.color = Palette::Violet, .layer = SortingLayers::Danger, .scale = 1.4f});
    hole.Add<IdleMotion>([](IdleMotion& motion) {
        motion.spin = -240;
        motion.pulse = 0.06f;
        motion.period = 0.8f;
    });
    // Inactive by itself for the same reason as the readout.
    hole.SetActive(false);
    wall.blackHole = hole;
}

}  // namespace

// The level manager, logic controller and deactivator are fetched, not added, so they must exist
// by now. Run it once: the bosses are appended, and a second call would list them twice.
void BuildBridgeDefence(MainScene& scene) {
    const Json& data = Assets::Data("variants").At("bridge");
    for (const std::string& name : data.At("bosses").Strings())
        scene.The<LevelManager>().bridgeBosses.push_back(BossNamed(name));

    SceneObject& area = scene.world.AddChild("BridgeDomeArea");
    area.SetLayer(Layers::Deactivator);
    auto& wall = area.Add<DomeBridgeWall>();
    wall.domeHealthMultiplier = data.At("domeHealthInBallHealths").Float();
    // No points are set here; the wall gets the reference to the edge.
    auto& edge = area.Add<EdgeCollider>();
    edge.isTrigger = true;
    wall.domeCollider = edge;
    BuildPlanet(area, wall);
    BuildReadout(area, wall);
    BuildEffects(area, wall);
    area.SetActive(false);

    scene.The<GameLogicController>().bridgeDomeArea = area;
    scene.The<BrekableDeactivator>().domeOnThisLine = wall;
}
