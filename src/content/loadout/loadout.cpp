/*
 * Builds what the plane can carry: a manager each for modules, abilities, ultimates and drones,
 * filled from the loaded lists. BuildLoadout adds a manager, gives it its list, then runs a
 * fitting step that ties the entries to scene objects; modules need no such step. The helpers
 * above it hang the charge gauge and the feedback for a taken ultimate on the plane, and hand
 * references to the managers. The demonstrations, the drone menu and the inventory page come last,
 * when the four lists are in place. The plane locator and the UI manager must be in the scene
 * beforehand, since both are looked up here.
 */
#include "content/loadout/loadout.h"

#include "content/loadout/ability_objects.h"
#include "content/loadout/demonstrations.h"
#include "content/loadout/drone_menu.h"
#include "content/loadout/drone_objects.h"
#include "content/loadout/feature_catalogues.h"
#include "content/loadout/inventory_page.h"
#include "content/loadout/ultimate_objects.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/ui/currency_counter.h"
#include "core/ui/ui_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/scene/idle_motion.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/abilities/ability_use.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "loadout/ultimates/ultimate_object.h"
#include "plane/control/plane_locator.h"
#include "plane/modules/module_manager.h"

namespace {

constexpr Vec2 kGaugeOffset{0.62f, 0.22f};  // beside the plane, where the finger does not cover it
constexpr float kGaugeSize = 76;
constexpr float kPickupGravityScale = 0.2f;
constexpr float kPickupRadius = 0.34f;

Widget<Image> AddDial(SceneObject& display, std::string name, Color color) {
    // The offset is in world units but At takes canvas units, hence the division: if one canvas
    // unit were 0.01 of the world, 0.62 would become 62.
    Vec2 at = kGaugeOffset / Canvas::kWorldUnitsPerCanvasUnit;
    return Icon(display, std::move(name), "loadout/gauge_dial", kGaugeSize, color).At(at.x, at.y);
}

Ref<SceneObject> AddReadyEffect(SceneObject& plane) {
    SceneObject& effect = plane.AddChild("ChargeReady");
    ParticleSettings pulse = RingBurst(0.85f);
    pulse.lifetime = {0.7f, 0.7f};
    // At 1.25 a second the rate starts a ring every 0.8 seconds, and a ring lives a fixed 0.7, so
    // one has gone before the next begins.
    pulse.rate = 1.25f;
    pulse.loop = true;
    pulse.duration = 1;
    // Particles in local space travel with the plane; in world space the rings would trail behind
    // a moving plane.
    pulse.worldSpace = false;
    AddParticles(effect, "Pulse", pulse,
                 {.color = Palette::Gold.WithAlpha(0.7f), .layer = SortingLayers::Plane, .order = -1});
    // Starts switched off. AbilityUse receives the object through chargeReady and so can turn it
    // on and off.
    effect.SetActive(false);
    return effect;
}

// Builds two dials in the same spot, one for charging and one with a lock, both hidden. The
// manager gets the two dials, while the AbilityUse on the plane gets the parts that change during
// a charge.
void BuildChargeGauge(SceneObject& plane, AbilityManager& abilities) {
    SceneObject& display = AddWorldCanvas(plane, "AbilityDisplay", SortingLayers::Plane, 10);
    auto& use = plane.Add<AbilityUse>();

    auto gauge = AddDial(display, "Gauge", Palette::Dim).Hidden();
    auto fill = Icon(gauge, "Fill", "loadout/gauge_fill", kGaugeSize, Palette::Cyan);
    // A radial fill draws a share of the ring: 0 draws nothing, 0.25 a quarter. It starts empty.
    fill->fill = Image::Fill::Radial;
    fill->fillAmount = 0;
    Icon(gauge, "Bolt", "icons/bolt", 38, Palette::Dim);
    // The marker has the fill's sprite and size in gold, so it lies exactly over a full ring. As a
    // child of the gauge it can show only while the gauge does.
    auto marker = Icon(gauge, "Ready", "loadout/gauge_fill", kGaugeSize, Palette::Gold).Hidden();
    Icon(marker, "Bolt", "icons/bolt", 38, Palette::Gold);
    marker.Add<IdleMotion>().pulse = 0.1f;

    auto locked = AddDial(display, "LockedGauge", Palette::Dim.WithAlpha(0.3f)).Hidden();
    Icon(locked, "Lock", "icons/lock", 34, Palette::Dim.WithAlpha(0.45f));

    auto hint = Label(display, "Hint", Tr("Ability.ReleaseHint"), 40, Palette::Gold).Size(520, 60).At(0, 210).Hidden();
    hint->shadow = Palette::Space;

    use.fillAmountImage = fill;
    use.abilityFeedbackImage = marker;
    use.firsTimeUsingText = hint;
    use.chargeReady = AddReadyEffect(plane);
    abilities.abilitySlider = gauge;
    abilities.abilityLockSlider = locked;
}

// Passed as a function to the pickup's template in BuildUltimates, so it has to set up everything
// a pickup needs on the bare object it is given.
void BuildUltimatePickup(SceneObject& object) {
    object.SetLayer(Layers::UltimateObject);
    object.Add<Body>().gravityScale = kPickupGravityScale;
    auto& collider = object.Add<CircleCollider>();
    // A trigger reports an overlap without pushing, so touching a pickup does not knock the plane
    // or a ball aside.
    collider.isTrigger = true;
    collider.SetRadius(kPickupRadius);
    object.Add<UltimateObject>();

    AddArt(object, "Core", "loadout/ultimate_pickup", {.layer = SortingLayers::Danger, .scale = 0.55f})
        .Object()
        .Add<IdleMotion>([](IdleMotion& beat) {
            beat.pulse = 0.08f;
            beat.period = 0.6f;
        });
    AddParticles(object, "Sparkles",
                 {.sprite = "effects/star",
                  .rate = 18,
                  .loop = true,
                  .speed = {0.2f, 0.6f},
                  .size = {0.1f, 0.2f},
                  .radius = 0.25f},
                 {.color = Palette::Green});
}

void BuildUltimates(MainScene& scene, SceneObject& plane) {
    auto& ultimates = scene.AddManager<UltimateManager>();
    ultimates.allUltimates = LoadUltimates();
    // Comes after the load because it writes the effect type into the entries themselves. The list
    // holds shared pointers, so the manager sees the change.
    FitUltimateEffects(scene, ultimates.allUltimates);
    ultimates.ultimateObj = {"UltimatePickup", BuildUltimatePickup};
    ultimates.volume = scene.camera.Get<BloomVolume>();

    auto& feedback = plane.AddChild("TakeUltimate").Add<FeedbackPlayer>();
    feedback.shake = {0.12f, 0.3f};
    ultimates.takeUltimateEffect = feedback;
}

}  // namespace

void BuildLoadout(MainScene& scene) {
    SceneObject& plane = *scene.The<PlaneLocator>().playerPlaneTransform;

    auto& modules = scene.AddManager<ModuleManager>();
    modules.allPlaneModules = LoadModules();
    modules.slotCountsByLevel = Assets::Data("loadout").At("slotCountsByLevel").Ints();

    auto& abilities = scene.AddManager<AbilityManager>();
    abilities.allAbilities = LoadAbilities();
    FitAbilityObjects(scene, abilities.allAbilities);
    // Climbs from the gem picture to the counter that contains it. The next line uses the result
    // at once, so the picture must sit inside a CurrencyCounter.
    abilities.gemCurrencyObj = scene.The<UIManager>().gemImage->Object().GetInParents<CurrencyCounter>();
    abilities.gemCurrencyObj->shownOver.menu = false;
    BuildChargeGauge(plane, abilities);

    BuildUltimates(scene, plane);
    auto& drones = scene.AddManager<DroneManager>();
    drones.droneSOs = LoadDrones();
    FitDroneObjects(scene, drones.droneSOs);
    BuildDemonstrations(scene);
    BuildDroneMenu(scene, drones);
    BuildInventoryPage(scene);
}
