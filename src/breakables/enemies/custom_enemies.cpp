/*
 * Gives hand-made enemies their shared health, damage and death, and each kind its own behaviour
 * on top. Hit lowers the health and at zero calls the virtual Die, which shatters the outline and
 * destroys the object; the squid overrides it to stop its drops first. An enemy that runs out of
 * time or leaves the field goes through Expire and skips those effects, while the egg ends its
 * time in Explode, which launches balls and then dies like a shot enemy. Subclasses that override
 * OnStarted call the base version, which sets the sorting layers.
 */
#include "breakables/enemies/custom_enemies.h"

#include <limits>

#include "bosses/moves/move_steps.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/critical_hit.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/audio/audio_manager.h"
#include "core/numbers/format_number.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr float kTextDelay = 0.1f;
constexpr float kShardTime = 0.1f;
constexpr float kShardShrinkTime = 0.3f;

constexpr float kLowestPoint = -10;
constexpr float kFirstDropDelay = 1;
constexpr Vec2 kDropToss{2, 2};

constexpr float kShakeStart = 3;
constexpr float kShakeTime = 4;
constexpr float kBurstTime = 7;
constexpr float kFragmentHealth = 1.25f;  // seconds of the player's fire
constexpr float kFragmentSideSpeed = 3;
constexpr float kFragmentRise = 2;

}  // namespace

void CustomEnemy::OnStarted() {
    const SortingLayer layer = SortingLayerOf(breakableSizeType);
    spriteRenderer->sortingLayer = layer;
    insideSpriteRenderer->sortingLayer = layer;
    healthText->sortingLayer = layer;
}

void CustomEnemy::SetHealth(float health) {
    baseHealth = currentHealth = health;
    After(kTextDelay, [this] { ShowHealth(); });
}

void CustomEnemy::ShowHealth() {
    healthText->text = FormatNumber::FormatLargeNumber(currentHealth);
}

bool CustomEnemy::Hit(float damage, Ref<SceneObject> sender) {
    if (currentHealth <= 0) return false;
    // An overkill stops at zero: 3 health less 10 damage leaves 0, not -7, though the number shown
    // is still the full 10.
    currentHealth = Clamp(currentHealth - damage, 0, baseHealth);
    ShowHealth();
    ShowDamage({damage, false}, Object(), sender);
    hitEffect->Play();
    if (currentHealth > 0) return false;
    Die(sender);
    return true;
}

void CustomEnemy::HitByPercent(float percent) {
    // The share is of the full health: 0.1 of 200 takes 20, even when only 50 is left.
    Hit(baseHealth * percent, {});
}

void CustomEnemy::Die(Ref<SceneObject> sender) {
    currentHealth = 0;  // later hits of the same frame find it dead
    const Ref<PolygonCollider> outline = Get<PolygonCollider>();
    outline->SetEnabled(false);
    BrekableSpawner::Instance()->brekableDestroyEffect->Play();
    AudioManager::Instance()->PlaySound(ClipType::BrekableBreak, true, false);
    BrekableEffectController::Instance()->Break(*outline, sender, kShardTime, kShardShrinkTime);
    Object().Destroy();
}

// The triangle.

void TriangleBreakable::OnStarted() {
    CustomEnemy::OnStarted();
    target = PlaneLocator::Instance()->playerPlaneTransform;
}

void TriangleBreakable::Update() {
    if (chasing && target) {
        // An unturned enemy points up, which is 90 degrees, hence the subtraction. A plane
        // straight below gives -90 - 90 = -180, the same heading as the 180 that the spawner sets.
        const float wanted = AngleOf(target->Position() - Position()) - 90;
        Object().SetAngle(MoveTowardsAngle(Object().Angle(), wanted, turnSpeed * Time::Delta()));
        // Once past the plane it flies on as it points.
        if (Position().y < target->Position().y) chasing = false;
    }
    Object().Move(Object().Up() * moveSpeed * Time::Delta());
    currentLifeTime += Time::Delta();
    if (currentLifeTime >= lifeTime) Expire();
}

// The squid.

void SpaceSquid::Init() {
    dropping = Start(DropRoutine());
}

Routine SpaceSquid::DropRoutine() {
    co_await Seconds(kFirstDropDelay);
    while (canSpawn) {
        // The wait comes before each ball, so at the default rate the first one drops after 1 +
        // 1.5 = 2.5 seconds.
        co_await Seconds(spawnRate);
        const float health = std::max(1.0f, BrekableSpawner::Instance()->GetCurrentHealthForBrekable());
        const Vec2 toss{Random().Int(0, 2) == 0 ? -kDropToss.x : kDropToss.x, kDropToss.y};
        LaunchBall(breakableSizeType, Position(), health, toss, Fall::Steady);
    }
}

void SpaceSquid::Update() {
    Object().Move(kDown * moveSpeed * Time::Delta());
    if (Position().y < kLowestPoint) Expire();
}

void SpaceSquid::Die(Ref<SceneObject> sender) {
    canSpawn = false;
    // The loop reads canSpawn only before its wait, so a drop that is already waiting has to be
    // stopped as well.
    dropping.Stop();
    CustomEnemy::Die(sender);
}

// The vertical enemy.

void VerticalCustomEnemy::Update() {
    Object().Move(kDown * moveSpeed * Time::Delta());
    currentLifeTime += Time::Delta();
    if (currentLifeTime >= lifeTime) Expire();
}

// The egg.

void EggCustomEnemy::OnStarted() {
    CustomEnemy::OnStarted();
    // Each wobble is added to this fixed point and not to the previous position, so the egg does
    // not drift.
    restPosition = Object().LocalPosition();
}

void EggCustomEnemy::Update() {
    currentLifeTime += Time::Delta();
    const float shaking = currentLifeTime - kShakeStart;
    if (shaking > 0 && shaking < kShakeTime) {
        // Shaking runs from second 3 to second 7. At second 5 progress is 0.5, which by default
        // gives a frequency of 9 and an amplitude of 0.285.
        const float progress = Clamp01(shaking / kShakeTime);
        const float frequency = Lerp(startFrequency, endFrequency, progress);
        const float amplitude = Lerp(startAmplitude, endAmplitude, progress);
        const float phase = Time::Now() * frequency;
        // For noise between 0 and 1 each offset stays within plus or minus the amplitude. Swapping
        // the arguments samples x and y along different lines.
        const Vec3 wobble{2 * (Noise(phase, 0) - 0.5f) * amplitude, 2 * (Noise(0, phase) - 0.5f) * amplitude};
        Object().SetLocalPosition(restPosition + wobble);
    } else {
        Object().SetLocalPosition(restPosition);
    }
    if (currentLifeTime >= kBurstTime) Explode();
}

void EggCustomEnemy::Explode() {
    if (std::exchange(burst, true)) return;
    const float damagePerSec = PlaneLocator::Instance()->playerStatController->GetPlayerDPS();
    // A fragment is worth 1.25 seconds of the player's damage, but at least 1: at 40 a second it
    // gets 50 health.
    const float health = std::max(1.0f, kFragmentHealth * damagePerSec);
    for (int i = 0; i < explodeCount; ++i) {
        const float side = Random().Range(-kFragmentSideSpeed, kFragmentSideSpeed);
        const Vec2 toss{side, Random().Range(0, kFragmentRise)};
        LaunchBall(BreakableSizeType::SMALL, Position(), health, toss, Fall::Steady);
    }
    Die({});
}
