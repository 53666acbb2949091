/*
 * Assembles the two planes of a match, the player's and the opponent's, from the same parts. Each
 * gets a controller, one skin for every model, a shield, health, stats and attack components; the
 * kind of plane decides only which input component it gets. The player's then receives movement by
 * the player, its customization items and the hearts display, while the opponent is turned round
 * to face it. The locator comes last, since it needs both.
 */
#include "content/plane/planes.h"

#include "bosses/lasers/enemy_laser.h"
#include "content/plane/plane_models.h"
#include "content/plane/plane_particles.h"
#include "content/plane/projectiles.h"
#include "content/progression/customization_items.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/effects/damage_feedback_image.h"
#include "core/effects/glow_animations.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/scene/idle_motion.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/control/plane_attack_input_controller.h"
#include "plane/control/plane_gameplay_area.h"
#include "plane/control/plane_locator.h"
#include "plane/control/player_movement_controller.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/health/shield_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "progression/customization/plane_customization_controller.h"

namespace {

constexpr int kRankBadgeCount = 7;
// Larger than the hull, whose farthest point is 0.42 from the centre, so the bubble encloses it
// fully.
constexpr float kShieldRadius = 0.74f;

// The same for every model, and well inside the picture: a grazed wing tip should not cost a heart.
std::vector<Vec2> Hull() {
    // The outline is 0.6 wide and 0.72 high and mirrors left to right. It narrows behind the nose,
    // so it is not convex.
    return {{0, 0.42f},    {-0.1f, 0.1f},  {-0.3f, -0.1f}, {-0.3f, -0.22f}, {-0.1f, -0.3f},
            {0.1f, -0.3f}, {0.3f, -0.22f}, {0.3f, -0.1f},  {0.1f, 0.1f}};
}

SceneObject& AddPoint(SceneObject& parent, std::string name, float y) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition({0, y});
    return point;
}

// Builds a complete skin for one model: picture, collider, flames, the points for shots and trail,
// and the rank badge. All of it hangs under the skin's object, so it moves and is switched on or
// off with that skin.
PlaneSkin& BuildSkin(SceneObject& plane, const PlaneModel& model) {
    SceneObject& object =
        AddArt(plane, model.profile->planeName, model.profile->planeIcon, {.layer = SortingLayers::Plane}).Object();
    object.SetLayer(Layers::Plane);
    object.tag = EnemyLaser::kPlaneTag;  // what boss beams hurt
    auto& hull = object.Add<PolygonCollider>();
    // A trigger reports contact without pushing the plane about.
    hull.isTrigger = true;
    hull.SetPoints(Hull());
    for (Vec2 engine : model.engines) AddEngineFlame(object, engine, model.flame);

    auto& skin = object.Add<PlaneSkin>();
    skin.planeProfile = model.profile;
    // Ahead of the nose, which ends at 0.42, so shots start clear of the hull. The trail point
    // lies behind the tail at -0.3.
    skin.projectilePoint = AddPoint(object, "ProjectilePoint", 0.62f);
    skin.trailPoint = AddPoint(object, "TrailPoint", -0.45f);
    // The badge pictures are numbered 0 to 6, so a rank can serve directly as the index. The badge
    // starts with the first.
    for (int rank = 0; rank < kRankBadgeCount; ++rank) skin.rankSprites.push_back(fmt::format("planes/ranks/{}", rank));
    skin.rank = AddArt(object, "Rank", skin.rankSprites.front(),
                       {.layer = SortingLayers::Plane, .order = 2, .at = {0, -0.2f}, .scale = 0.8f});
    return skin;
}

// A faint light under the plane, which shows where it is while it blinks.
void AddAura(PlaneSkinController& skins) {
    ArtStyle style{
        .color = Palette::Cyan.WithAlpha(0.3f), .layer = SortingLayers::Plane, .order = -5, .additive = true};
    // Hangs under the plane, not under a skin, so one aura serves all skins and stays lit when a
    // skin is hidden.
    SceneObject& aura = AddArt(skins.Object(), "Aura", "effects/glow", style).Object();
    aura.SetActive(false);
    // Stays dark until the first skin is chosen.
    skins.OnPlaneSkinChanged.Add(&aura, [aura = Ref(aura)](PlaneSkin&) { aura->SetActive(true); });
}

// The player and its shockwave get an object of their own, so a plane can carry several feedbacks
// side by side. The reach is left at its default of 1.1.
FeedbackPlayer& AddFeedback(SceneObject& parent, std::string name, Color color, int sparks, float shake) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& feedback = object.Add<FeedbackPlayer>();
    feedback.shake = {shake, 0.3f};
    feedback.particles = {AddShockwave(object, color, sparks)};
    return feedback;
}

void BuildShield(SceneObject& plane, Ref<BloomVolume> bloom) {
    SceneObject& bubble =
        AddArt(plane, "Shield", "planes/shield", {.layer = SortingLayers::Plane, .order = 5}).Object();
    bubble.Add<IdleMotion>().pulse = 0.03f;
    auto& rim = bubble.Add<CircleCollider>();
    rim.isTrigger = true;
    rim.SetRadius(kShieldRadius);
    // Switched off only as a starting state. The controller sits on the plane, not on the bubble,
    // and so stays active to bring the shield back.
    bubble.SetActive(false);

    auto& controller = plane.Add<ShieldController>();
    controller.shield = bubble.Add<Shield>();
    controller.volume = bloom;
    // Raising the shield shows a ring and flash with no sparks or shake; losing it adds both.
    controller.shieldOnEffect = AddFeedback(plane, "ShieldOn", Palette::Cyan, 0, 0);
    controller.shieldOffEffect = AddFeedback(plane, "ShieldOff", Palette::Cyan, 22, 0.08f);
}

void BuildHeartsDisplay(MainScene& scene, PlaneHealthController& health) {
    auto hearts = Box(scene.gamePanel, "Hearts").Size(190, 110).At(Anchor::TopLeft, 255, -100);
    auto heart = Icon(hearts, "Icon", "currency/heart", 68).At(Anchor::Left, 40);
    heart.Add<IdleMotion>().pulse = 0.05f;
    heart->material.glowColor = Palette::Red;
    auto& beat = heart.Add<GlowAnimation>();
    // Makes the intensity set on the next line count in place of the component's default.
    beat.overrideDefaultValues = true;
    beat.targetIntensity = 20;
    auto count = LeftLabel(hearts, "Count", "", 54).Fill({.left = 86});
    count->shadow = Palette::Space;
    health.healthText = count;

    auto vignette = Picture(scene.gamePanel, "DamageFeedback", "planes/damage_vignette", kTransparent).Fill().Hidden();
    // First among its siblings, the vignette is drawn behind the rest of the game panel and does
    // not cover the hearts.
    vignette.Object().SetSiblingIndex(0);
    auto& flash = vignette.Add<DamageFeedbackImage>();
    flash.targetImage = vignette;
    flash.fadeEffect = true;
    health.damageFeedbackImage = vignette;
}

}  // namespace

SceneObject& BuildPlane(MainScene& scene, std::string name, PlaneType type) {
    SceneObject& plane = scene.world.AddChild(std::move(name));
    plane.SetLayer(Layers::Plane);
    Ref<BloomVolume> bloom = scene.camera.Get<BloomVolume>();

    auto& controller = plane.Add<PlaneController>();
    // Set at once, because the choice of input component further down depends on it.
    controller.planeType = type;
    AddPlaneParticles(controller);

    auto& skins = plane.Add<PlaneSkinController>();
    // Each plane loads the models anew, so the player and the opponent have separate profiles and
    // a change to one does not show in the other.
    for (const PlaneModel& model : LoadPlaneModels()) skins.planeSkins.push_back(BuildSkin(plane, model));
    AddAura(skins);
    // Starts with the stats of the first model, so the data must hold at least one plane.
    plane.Add<PlaneStatController>().stats = skins.planeSkins.front()->planeProfile->stats;
    plane.Add<PlaneGameplayArea>();
    plane.Add<PlaneHealthController>();
    plane.Add<PlaneCustomizationController>();

    auto& contacts = plane.Add<PlaneColliderController>();
    contacts.postProcessVolume = bloom;
    // A child of the world, not of the plane, so hiding or turning the plane does not affect it.
    // The player's is named PlayerPlaneHurt.
    contacts.takeDamageFeedback = AddFeedback(scene.world, plane.name + "Hurt", Palette::Red, 24, 0.18f);
    BuildShield(plane, bloom);

    if (controller.IsPlayer()) {
        plane.Add<PlayerAttackInputController>();
    } else {
        plane.Add<PlaneAttackInputController>();
    }
    plane.Add<PlaneAttackController>();
    return plane;
}

void BuildPlanes(MainScene& scene) {
    BuildBulletPools(scene);

    SceneObject& player = BuildPlane(scene, "PlayerPlane", PlaneType::PLAYER);
    player.Add<PlayerMovementController>();
    // Only the player's plane is given items to unlock; the opponent's list is left as it is.
    player.Get<PlaneCustomizationController>()->unlockableItemDatas = CustomizationItems();
    BuildHeartsDisplay(scene, *player.Get<PlaneHealthController>());

    SceneObject& opponent = BuildPlane(scene, "OpponentPlane", PlaneType::AI);
    opponent.Add<PlaneMovementController>();
    // Half a turn carries the children along: the projectile point at 0.62 ahead now lies at
    // -0.62, towards the player.
    opponent.SetAngle(180);

    // After the planes: it hides the opponent when it starts.
    auto& locator = scene.AddManager<PlaneLocator>();
    locator.playerPlaneTransform = player;
    locator.enemyPlaneTransform = opponent;
}
