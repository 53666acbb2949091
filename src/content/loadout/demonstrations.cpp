/*
 * Builds a stage away from the play area, a demonstration template for each ability, each ultimate
 * and those drones that have a sample, and the panel that announces a new feature.
 * FeatureShownManager ties them together: it holds the stage as the parent, the list of features
 * with their templates, and the panel. DemoScene gives every demonstration its plane and ball
 * spawner, and the builder for each kind adds the sample component that plays the feature. The
 * stage must exist before any DemoView is made, because the view takes its picture from the
 * stage's camera.
 */
#include "content/loadout/demonstrations.h"

#include "breakables/breakable_size.h"
#include "content/breakables/ball_templates.h"
#include "content/loadout/ability_objects.h"
#include "content/loadout/drone_objects.h"
#include "content/loadout/feature_windows.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "content/widgets/world_art.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/render/line_renderer.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/demos/drone_samples.h"
#include "loadout/demos/move_samples.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/shooting_drones.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/bullets/bullet_effects.h"
#include "progression/features/feature_shown_manager.h"

namespace {

// Beside the play area in x only: the rules of height (no damage high up, nothing lives far below) stay the same, and
// no search of the play area reaches this far.
constexpr Vec3 kStage{60, 0, 0};
// The windows that show the picture are 860 by 960 with a margin of 10 on each side, which leaves
// exactly 840 by 940. A change to one without the other would stretch the picture.
constexpr Vec2 kViewSize{840, 940};
// The view is 8.6 units high, and at 840 by 940 about 7.7 wide, so it reaches roughly 3.8 to each
// side. Positions on the stage are chosen against these edges.
constexpr float kViewHalfHeight = 4.3f;
constexpr Vec3 kPlaneAt{0, -2.7f, 0};
constexpr Vec3 kDroneAt{-1.3f, -3.2f, 0};
constexpr float kPlaneSize = 1.1f;
constexpr Vec3 kBandLeft{-3.4f, 0.3f, 0};  // where the electricity demonstration's emitters go
constexpr Vec3 kBandRight{3.4f, 0.3f, 0};

// A trigger on the bullet destroyer layer: it reports bullets that touch it and pushes nothing
// back.
void AddWall(SceneObject& stage, std::string name, Vec3 at, Vec2 size) {
    SceneObject& wall = stage.AddChild(std::move(name));
    wall.SetLayer(Layers::BulletDestroyer);
    wall.SetLocalPosition(at);
    auto& box = wall.Add<BoxCollider>();
    box.isTrigger = true;
    box.SetSize(size);
}

SceneObject& BuildStage(MainScene& scene, FeatureShownManager& shown) {
    SceneObject& stage = scene.world.AddChild("DemoStage");
    stage.SetPosition(kStage);
    // DemoView looks for the camera under this parent, so it has to be set before the first view
    // is built.
    shown.parent = stage;

    SceneObject& eye = stage.AddChild("DemoCamera");
    auto& camera = eye.Add<Camera>();
    camera.pictureSize = kViewSize;
    camera.halfHeight = kViewHalfHeight;
    camera.background = Palette::Space;
    auto& bloom = eye.Add<BloomVolume>();
    bloom.camera = camera;
    bloom.intensity = 1.2f;

    // Demonstration bullets fly without a range limit, so walls take them back.
    AddWall(stage, "Top", {0, 7.5f, 0}, {24, 1});
    // The inner faces are at x = -9 and 9, y = 7 and -7.5, well outside the view, so bullets
    // vanish out of sight. The bars are 24 long and overlap at the corners, which leaves no gap to
    // slip through.
    AddWall(stage, "Left", {-9.5f, 0, 0}, {1, 24});
    AddWall(stage, "Right", {9.5f, 0, 0}, {1, 24});
    AddWall(stage, "Bottom", {0, -8, 0}, {24, 1});
    return stage;
}

// References into the demonstration being built, used to wire its parts together. They are valid
// only as long as those objects live, so don't keep this struct.
struct DemoParts {
    PlaneAttackSample& plane;
    SceneObject& display;
};

// The plane and the dummy balls that every demonstration has.
DemoParts DemoScene(SceneObject& root) {
    // The plane is placed relative to the root, so the whole demonstration moves with its parent.
    SceneObject& planeObject = root.AddChild("DemoPlane");
    planeObject.SetLocalPosition(kPlaneAt);
    planeObject.SetLayer(Layers::Plane);
    auto& picture = planeObject.Add<SpriteRenderer>();
    picture.sprite = "planes/dart";
    picture.size = Vec2{kPlaneSize, kPlaneSize};
    picture.sortingLayer = SortingLayers::Plane;
    auto& contact = planeObject.Add<CircleCollider>();
    contact.isTrigger = true;
    contact.SetRadius(0.4f);
    SceneObject& muzzle = planeObject.AddChild("Muzzle");
    muzzle.SetLocalPosition({0, 0.6f, 0});

    auto& plane = planeObject.Add<PlaneAttackSample>();
    plane.startTransform = muzzle;
    plane.healthText = AddWorldText(planeObject, "Health", 0.34f, {.color = Palette::Cyan, .at = {0, -0.85f}});
    auto& shake = planeObject.AddChild("Hit").Add<FeedbackPlayer>();
    shake.shake = {0.08f, 0.2f};
    plane.takeDamageFeedback = shake;

    SceneObject& drop = root.AddChild("DropLine");
    // Just above the view's upper edge at 4.3, so the centre of a new ball is out of the picture
    // when it appears.
    drop.SetLocalPosition({0, 4.6f, 0});
    auto& spawner = root.AddChild("Spawner").Add<FeatureShownBreakableSpawner>();
    spawner.dummyBrekable = DummyBall(BreakableSizeType::MEDIUM);
    spawner.spawnPos = drop;
    // The canvas hangs on the plane, so the gauge and the flash drawn on it follow the plane.
    return {plane, AddWorldCanvas(planeObject, "Display", SortingLayers::Effects, 20)};
}

// The gauge that fills before each use, beside the plane, and the icon that flashes at the use.
template <class Sample>
Sample& WithGauge(Sample& sample, DemoParts parts, Sprite icon) {
    auto dial = Icon(parts.display, "Gauge", "loadout/gauge_dial", 90, Palette::Dim).At(90, 40);
    auto fill = Icon(dial, "Fill", "loadout/gauge_fill", 90, Palette::Cyan);
    fill->fill = Image::Fill::Radial;
    // The dial starts empty; the sample fills it through fillImage.
    fill->fillAmount = 0;
    sample.fillImage = fill;
    // Present but fully transparent from the start, so the sample can flash it by changing its
    // alpha.
    sample.abilityShowImage = Icon(parts.display, "Flash", icon, 180, kWhite.WithAlpha(0)).At(0, 160);
    sample.demoPlane = parts.plane;
    return sample;
}

// Unlike the templates stored in an ability, this one may hold the ability by a shared pointer: it
// is kept in the manager's list, beside that same ability, and the ability doesn't own it.
Template AbilityDemo(const std::shared_ptr<AbilitySO>& ability) {
    return {
        "Demo" + ability->abilityName, [ability](SceneObject& root) {
            DemoParts parts = DemoScene(root);
            SceneObject& plane = parts.plane.Object();
            const std::string& name = ability->abilityName;
            if (name == "Ghost") {
                auto& ghost = WithGauge(plane.Add<GhostAbilitySample>(), parts, ability->abilitySprite);
                // The ghost works on the plane's picture itself, so it needs the renderer that
                // DemoScene added.
                ghost.planeRenderer = plane.Get<SpriteRenderer>();
            } else if (name == "Shockwave") {
                WithGauge(plane.Add<ShockWaveAbilitySample>(), parts, ability->abilitySprite);
            } else if (name == "Barrier") {
                WithGauge(plane.Add<BarrierAbilitySample>(), parts, ability->abilitySprite).barrierPrefab =
                    BarrierObject(ability, true);
            } else {
                // Any other name gets the wingman, the same fallback as in AbilityObject.
                WithGauge(plane.Add<AsistantPlaneAbilitySample>(), parts, ability->abilitySprite).asistantPlanePrefab =
                    WingmanObject(ability, true);
            }
        }};
}

Template UltimateDemo(const std::shared_ptr<UltimateSO>& ultimate, Template pickup) {
    return {"Demo" + ultimate->ultimateName, [ultimate, pickup](SceneObject& root) {
                DemoParts parts = DemoScene(root);
                SceneObject& plane = parts.plane.Object();
                auto& spawn = root.AddChild("PickupDrop").Add<UltimateSpawnSample>();
                // The pickup appears in the upper part of the view, 4.2 units above the plane at
                // -2.7.
                spawn.Object().SetLocalPosition({0, 1.5f, 0});
                spawn.ultimateObject = pickup;

                // The three samples share this base, so the fields common to them are set once
                // after the choice. Each branch sets the pointer, the last one for any name not
                // matched, so it is never null below.
                UltimateSample* sample = nullptr;
                if (ultimate->ultimateName == "Laser") {
                    sample = &plane.Add<LaserUltimateSample>();
                } else if (ultimate->ultimateName == "MadKing") {
                    sample = &plane.Add<MadKingUltimateSample>();
                } else {
                    sample = &plane.Add<SattetileUltimateSample>();
                }
                sample->demoPlane = parts.plane;
                sample->takeEffectImage =
                    Icon(parts.display, "Flash", ultimate->ultimateSprite, 180, kWhite.WithAlpha(0)).At(0, 160);
            }};
}

Template DroneDemo(Template kind) {
    return {"Demo" + kind.name, [kind](SceneObject& root) {
                // The parts aren't needed here: a drone has no gauge or flash to attach to the
                // plane.
                DemoScene(root);
                SceneObject& object = Instantiate(kind, root);
                object.SetLocalPosition(kDroneAt);
                // Other kinds of drone lack this component and skip the block.
                if (auto electricity = object.Get<ElectricityDroneSample>()) {
                    // These points are in world space, unlike the local positions above, so the
                    // root's position is added. With the root at the stage's centre, x = 60, the
                    // band runs from 56.6 to 63.4, inside the view.
                    electricity->laserStartPoint = root.Position() + kBandLeft;
                    electricity->laserEndPoint = root.Position() + kBandRight;
                }
            }};
}

void BuildNewFeaturePanel(MainScene& scene, FeatureShownManager& shown) {
    // The panel starts hidden, transparent and without input, so showing it means undoing all
    // three.
    auto root = Box(scene.popUps, "NewFeaturePanel").Fill().Hidden();
    auto& group = root.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    // The backdrop covers the whole screen and takes the taps, so that nothing behind the panel
    // can be pressed.
    Picture(root, "Space", {}, Palette::Space).Fill()->blocksTaps = true;
    AddSky(root, Palette::Gold);
    auto& panel = root.Add<NewFeaturePanelController>();
    shown.newFeaturePanelController = panel;

    Label(root, "Heading", Tr("Feature.New"), 44, Palette::Gold).Size(800, 60).At(Anchor::Top, 0, -230);
    Halo(root, 520, kWhite.WithAlpha(0.08f)).At(Anchor::Top, 0, -420);
    // The emblem takes the colour of the feature's kind, as its list in the inventory has.
    auto emblem = HexIcon(root, "Icon", {}, 250, kWhite).At(Anchor::Top, 0, -420);
    panel.panelImage = emblem;
    panel.panelSprites = {"loadout/frames/emblem_gold", "loadout/frames/emblem_cyan", "loadout/frames/emblem_violet"};
    // The hexagon and the icon in it are separate images: panelImage is the frame, whose sprite
    // depends on the kind, and featureImage the feature's own picture.
    panel.featureImage = emblem.icon;
    panel.featureName = Title(root, "").Size(900, 100).At(Anchor::Top, 0, -610);
    panel.featureType = Label(root, "Kind", "", 36, Palette::Dim).Size(600, 50).At(Anchor::Top, 0, -680);
    panel.featureDescription = Label(root, "Description", "", 38).Size(900, 110).At(Anchor::Top, 0, -770);

    // This view and the module levels below are centred on the same spot and both start hidden;
    // showing both would lay one over the other.
    auto view = Inset(root, "DemoView").Size(860, 960).At(Anchor::Top, 0, -1330).Hidden();
    DemoView(scene, view).Fill(10);
    panel.demoVisualTransform = view;

    // A module has nothing to demonstrate: its levels fill the same window instead.
    auto levels = Inset(root, "ModuleLevels").Size(940, 960).At(Anchor::Top, 0, -1330).Hidden();
    auto rows = Column(levels, "Levels", 40).Size(880, 5 * kLevelRowHeight + 4 * 30);
    panel.moduleDescriptionParent = levels;
    // Level 0 has a row too, so there are kMaxLevel + 1 rows, and a level is also its row's index
    // in the list.
    for (int level = 0; level <= Feature::kMaxLevel; ++level)
        panel.abilityDescriptionFrames.push_back(LevelRow(rows, level));

    panel.claimButton = SolidButton(root, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 170).Hidden();
}

}  // namespace

Widget<Image> DemoView(MainScene& scene, SceneObject& parent) {
    // Inactive objects are searched as well, so a view can be built while the stage is switched
    // off. The result is used without a check: BuildDemonstrations must have made the stage first.
    // Every view shows this one camera, so they all show the same demonstration.
    Camera& camera = *scene.The<FeatureShownManager>().parent->GetInChildren<Camera>(Include::Inactive);
    auto picture = Picture(parent, "Picture", camera.Picture());
    return picture;
}

// The ability, ultimate and drone managers must already be in the scene with their lists filled; a
// feature added to them later gets no demonstration.
void BuildDemonstrations(MainScene& scene) {
    auto& shown = scene.AddManager<FeatureShownManager>();
    BuildStage(scene, shown);

    for (const auto& ability : scene.The<AbilityManager>().allAbilities) {
        shown.featureAndDemos.push_back({ability, AbilityDemo(ability)});
    }
    const UltimateManager& ultimates = scene.The<UltimateManager>();
    for (const auto& ultimate : ultimates.allUltimates) {
        // Every ultimate is given the same pickup template.
        shown.featureAndDemos.push_back({ultimate, UltimateDemo(ultimate, ultimates.ultimateObj)});
    }
    for (const auto& drone : scene.The<DroneManager>().droneSOs) {
        // A drone without a sample gives an empty template and is left out of the list.
        if (Template kind = DroneSampleObject(drone)) shown.featureAndDemos.push_back({drone, DroneDemo(kind)});
    }
    // Comes after BuildStage because the panel contains a DemoView.
    BuildNewFeaturePanel(scene, shown);
}
