/*
 * Runs the dome's health from its first enabling to the collapse. Contacts from the screen's
 * bottom edge and from the planet's dome meet in BallContact, which takes the ball out of play,
 * shatters it and passes its remaining health to HitBridge. Once the dome's health is used up,
 * Collapse breaks the planet, shows the black hole, pulls the plane in and fails the run. Contacts
 * count only while the game status is GAME.
 */
#include "breakables/bridge/dome_bridge_wall.h"

#include "breakables/balls/normal_breakable.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/layers.h"
#include "core/numbers/format_number.h"
#include "core/run/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/control/plane_movement_controller.h"
#include "plane/health/plane_collider_controller.h"

namespace {

constexpr float kShardTime = 0.1f;
constexpr float kShardShrinkTime = 0.3f;
// The collapse is staggered: the planet's pieces are gone after 1 + 0.5 seconds, the plane after
// 2, and the fail delay of 3 outlasts both.
constexpr float kPlanetShardTime = 1;
constexpr float kPlanetShrinkTime = 0.5f;
constexpr float kSwallowTime = 2;
constexpr float kSwallowTurn = 720;
constexpr float kFailPanelDelay = 3;  // the plane is being swallowed meanwhile

}  // namespace

void DomeBridgeWall::OnEnabled() {
    // A second enabling returns here, so damage already taken is kept.
    if (std::exchange(laid, true)) return;
    const float left = -Camera::kHalfWidth, right = Camera::kHalfWidth, bottom = -Camera::kHalfHeight;
    domeCollider->SetPoints({Object().ToLocal({left, bottom}).Flat(), Object().ToLocal({right, bottom}).Flat()});
    SetShown(domeHealthText, true);
    SetShown(domeHealthVisual, true);
    // With a multiplier of 100 and a base health of 5 the dome starts at 500.
    domeHealth = domeHealthMultiplier * BrekableSpawner::Instance()->baseHealth;
    ShowHealth();
}

void DomeBridgeWall::OnTriggerEnter(Collider& other) {
    BallContact(other, planet);
}

void DomeBridgeWall::BallContact(Collider& other, Ref<SceneObject> forcePoint) {
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    if (other.GetLayer() != Layers::Breakable || !other.IsEnabled()) return;
    Ref<NormalBreakable> ball = other.Get<NormalBreakable>();
    if (!ball || ball->currentHealth <= 0) return;

    // Out of play at once: it can be neither shot nor counted a second time.
    ball->SetColliderEnabled(false);
    planetDome->Flash();
    BrekableEffectController::Instance()->Break(ball->polygonColliderList, forcePoint, ball->Object(), kShardTime,
                                                kShardShrinkTime);
    BrekableSpawner::Instance()->brekableDestroyEffect->Play();
    // Read before Dispose, so that the charge does not depend on what a disposed ball still holds.
    const float remaining = ball->currentHealth;
    ball->Dispose();
    HitBridge(remaining);
}

void DomeBridgeWall::HitBridge(float amount) {
    domeHealth -= amount;
    ShowHealth();
    if (domeHealth <= 0) Collapse();
}

void DomeBridgeWall::ShowHealth() {
    domeHealthText->text = FormatNumber::FormatLargeNumber(domeHealth);
}

void DomeBridgeWall::Collapse() {
    // The outline is broken while the planet is still active. As its own force point, it sends the
    // pieces outward from its position.
    BrekableEffectController::Instance()->Break(*planet->Get<PolygonCollider>(), planet, kPlanetShardTime,
                                                kPlanetShrinkTime);
    planet->SetActive(false);
    domeCollider->SetEnabled(false);
    SetShown(domeHealthVisual, false);
    SetShown(bridgeParticle, false);
    SetShown(blackHole, true);
    SwallowPlane();
    GameManager::Instance()->Fail(kFailPanelDelay);
}

void DomeBridgeWall::SwallowPlane() {
    const PlaneLocator& locator = *PlaneLocator::Instance();
    SceneObject& plane = *locator.playerPlaneTransform;
    locator.playerPlaneController->planeMovementController->LockMovement();
    // For good: the end of a blink must not bring the plane's contacts back.
    plane.GetInChildren<PlaneColliderController>(Include::Inactive)->DisableContacts();
    Tweens::Move(plane, blackHole->Position(), kSwallowTime).SetEase(Ease::InQuad);
    // 720 degrees are two full turns that end at the starting angle, so the tween has to go beyond
    // 360 rather than take the shortest way.
    Tweens::Rotate(plane, {0, 0, kSwallowTurn}, kSwallowTime, Tweens::Turn::Beyond360).Relative().SetEase(Ease::InQuad);
    Tweens::Scale(plane, 0, kSwallowTime).SetEase(Ease::InQuad);
}

void PlanetDome::OnTriggerEnter(Collider& other) {
    domeBridgeWall->BallContact(other, Object());
}

void PlanetDome::Flash() {
    // Two yoyo loops run the blend from 0 up to targetValue and back, 0.1 seconds each way by
    // default.
    Tweens::Value(this, 0, targetValue, duration, [dome = mat](float blend) {
        dome->material.hitBlend = blend;
    }).SetLoops(2, Loop::Yoyo);
}
