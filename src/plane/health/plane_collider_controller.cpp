/*
 * Routes each contact by layer: breakables and damagers become hits, ultimates and skill objects
 * become pickups. A hit passes the ghost flag, then the shield, then the health controller, and
 * only a lost heart brings sound and blinking. During a blink the skin's collider is off, so a
 * second routine searches around the plane for pickups. The shield and the health controller start
 * the same blink after a broken shield and a revive.
 */
#include "plane/health/plane_collider_controller.h"

#include "breakables/snake/snake_spawner.h"
#include "breakables/targets.h"
#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "core/run/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/feedback_player.h"
#include "engine/render/particle_system.h"
#include "loadout/ultimates/ultimate.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/control/plane_controller.h"
#include "plane/health/bloom_flash.h"
#include "plane/health/plane_health_controller.h"
#include "plane/health/shield_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "skills/cards/skill_card.h"
#include "skills/cards/skill_object.h"

namespace {
constexpr Color kHitTint{1, 0, 0, 1};
constexpr float kHitBlinkTime = 3;
constexpr float kBlinkInterval = 0.375f;
constexpr float kOpponentHitPitch = 1.35f;
constexpr float kBounceSpeed = 2;
constexpr float kPickupPollTime = 3;
constexpr float kPickupRadius = 1;
}  // namespace

void PlaneColliderController::OnStarted() {
    WarnIfBloomMissing(postProcessVolume);
    GameManager::Instance()->OnGameSuccess.Add(this, &PlaneColliderController::DisableContacts);
}

void PlaneColliderController::DisableContacts() {
    contactsDisabled = true;
    if (auto skin = Get<PlaneSkinController>()->currentPlaneSkin) skin->Get<Collider>()->SetEnabled(false);
}

// With ignoreShieldAbility both the ghost and the shield are passed over, and the health
// controller gets the flag too, so that its own shield check gives way as well.
void PlaneColliderController::TakeDamage(bool ignoreShieldAbility) {
    if (!ignoreShieldAbility) {
        if (ghostActivated) return;
        if (shieldActivated) return Get<ShieldController>()->ShieldBreak();
    }
    // False means that no heart was lost, because the plane is shielded there or already has none,
    // so nothing is shown or heard.
    if (!Get<PlaneHealthController>()->TakeDamage(ignoreShieldAbility)) return;

    if (Get<PlaneController>()->IsPlayer()) {
        FlashBloom(postProcessVolume, kHitTint);
        takeDamageFeedback->Object().SetPosition(Position());
        takeDamageFeedback->Play();
        AudioManager::Instance()->PlaySound(ClipType::TakeDamage, false, false);
    } else {
        AudioManager::Instance()->PlaySound(ClipType::AITakeDamage, kOpponentHitPitch);
    }
    // The last heart deactivates this object before the call above returns, and a dead plane must
    // not start to blink.
    if (Object().ActiveSelf()) TakeDamageVisualFeedback(kHitBlinkTime);
}

void PlaneColliderController::HandleContact(Collider& other) {
    Layer layer = other.GetLayer();
    if (layer == Layers::Breakable) {
        TouchBreakable(other.Object());
    } else if (layer == Layers::PlaneDamager) {
        TakeDamage(false);
    } else if (layer == Layers::UltimateObject || layer == Layers::SkillObject) {
        TakePickup(other.Object());
    }
}

void PlaneColliderController::TouchBreakable(SceneObject& breakable) {
    // TakeDamage would spare a ghost the hit but not the bounce, so the check comes before both.
    if (ghostActivated) return;
    TakeDamage(false);
    if (auto bouncable = breakable.Get<IBouncable>()) {
        // The direction runs from the plane to the breakable, so it flies outward, also when a
        // shield took the hit.
        bouncable->Bounce(Normalized(breakable.Position() - Position()) * kBounceSpeed);
    }
}

void PlaneColliderController::TakePickup(SceneObject& pickup) {
    // It stays in the scene until the frame ends, where another poll or contact could find it again.
    if (pickup.IsBeingDestroyed()) return;
    // Marked before the effect runs, so that the check above turns away a second find in the same
    // frame. TakeSkill can still read the object.
    pickup.Destroy();
    if (pickup.GetLayer() == Layers::UltimateObject) {
        TakeUltimate();
    } else {
        TakeSkill(pickup);
    }
}

void PlaneColliderController::TakeUltimate() {
    if (auto ultimate = Get<IUltimate>()) ultimate->Use();
    UltimateManager::Instance()->TakeUltimate(Object());
}

void PlaneColliderController::TakeSkill(SceneObject& pickup) {
    const std::shared_ptr<SkillCard>& card = pickup.Get<SkillObject>()->skillCard;
    card->ExecuteSkillCard(Object());
    if (GameManager::Instance()->gameType == GameType::SNAKE)
        SnakeSpawner::Instance()->executedSkillCards.push_back(card);
    Get<PlaneController>()->levelUpParticle->Play();
}

void PlaneColliderController::TakeDamageVisualFeedback(float untouchableTime) {
    Start(PollPickups());
    Start(Blink(untouchableTime));
}

Routine PlaneColliderController::Blink(float untouchableTime) {
    // Held for the whole routine, so the collider switched on at the end is the one switched off
    // here, even if the current skin changes meanwhile.
    Ref<SceneObject> skin = Get<PlaneSkinController>()->currentPlaneSkin->Object();
    Ref<Collider> contactCollider = skin->Get<Collider>();
    contactCollider->SetEnabled(false);

    float nextToggle = 0;
    for (float timer = 0; timer < untouchableTime;) {
        timer += Time::Delta();
        co_await NextFrame();
        // The first frame with time past 0 hides the skin and moves nextToggle to 0.375; the next
        // toggle comes once timer passes that, then 0.75, and so on.
        if (nextToggle < timer) {
            skin->SetActive(!skin->ActiveSelf());
            nextToggle += kBlinkInterval;
        }
    }
    // The toggles can end on a hidden skin, so it is shown whatever their number was.
    skin->SetActive(true);
    // The flag is read only now, because the run may have succeeded during the blink.
    contactCollider->SetEnabled(!contactsDisabled);
}

// A blinking plane touches nothing, so it has to look for pickups itself.
Routine PlaneColliderController::PollPickups() {
    static constexpr std::array kPickupLayers{Layers::UltimateObject, Layers::SkillObject};
    std::vector<Ref<Collider>> found;
    for (float timer = 0; timer < kPickupPollTime; timer += Time::Delta()) {
        co_await NextFrame();
        for (Layer layer : kPickupLayers) {
            Physics::OverlapCircle(Position().Flat(), kPickupRadius, layer, found, 1);
            // Only the first find is used, so at most one pickup of each layer is taken in a
            // frame, and others wait for a later one.
            if (!found.empty()) TakePickup(found.front()->Object());
        }
    }
}
