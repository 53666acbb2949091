/*
 * Gives boss projectiles their shared life of health, cracks, death and disposal, and adds the
 * dummy, laser, bomb and pomegranate on top. A projectile starts with FillHealth; Hit lowers the
 * health and at zero calls Die, which runs the OnBurst and OnShattered hooks and ends in Dispose.
 * Dispose can also be reached directly, when a projectile leaves the field, and then neither hook
 * runs. Subclasses choose their movement, when they can be hit and what a burst releases.
 */
#include "bosses/projectiles/boss_projectile.h"

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/audio/audio_manager.h"
#include "core/numbers/damage_number_manager.h"
#include "core/numbers/format_number.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace {

constexpr float kShowHealthDelay = 0.1f;
constexpr float kNumberDrop = 0.4f;
constexpr float kShardTime = 0.1f;
constexpr float kShardShrinkTime = 0.3f;
constexpr float kScaleInTime = 0.15f;
constexpr float kInsideDarkening = 0.75f;
constexpr float kLaserSpin = 90;  // degrees a second
constexpr float kArrivedWithin = 0.1f;
constexpr float kThrownGravity = 0.175f;
constexpr float kMaxHealth = 3.4028235e38f;

// Beyond this a projectile can never come back into play.
constexpr float kOutsideMargin = 2.5f;
constexpr float kLowestY = -Camera::kHalfHeight - kOutsideMargin;
constexpr float kHighestY = Camera::kHalfHeight + 4;  // bosses arrive from above

// The top edge has the wider margin, 4 units against 2.5 elsewhere, so that a projectile of a boss
// still arriving is not removed.
bool FarOutside(Vec3 position) {
    return position.y < kLowestY || position.y > kHighestY ||
           std::abs(position.x) > Camera::kHalfWidth + kOutsideMargin;
}

}  // namespace

// The family pattern.

void BossProjectile::OnStarted() {
    SortOnSizeLayer();
}

void BossProjectile::SortOnSizeLayer() {
    const SortingLayer layer = SortingLayerOf(breakableSizeType);
    const std::vector<Ref<SpriteRenderer>> sprites = Object().GetAllInChildren<SpriteRenderer>(Include::Inactive);
    // Without an assigned insideSprite the last sprite found among the children takes its place,
    // and the health texts follow its layer.
    if (!sprites.empty() && !insideSprite) insideSprite = sprites.back();
    if (insideSprite) insideSprite->sortingLayer = layer;
    if (Ref<IceSprite> ice = Object().GetInChildren<IceSprite>(Include::Inactive)) {
        if (Ref<SpriteRenderer> iceArt = ice->Get<SpriteRenderer>()) {
            iceArt->sortingLayer = layer;
            iceArt->sortingOrder = 1;
        }
    }
    for (const Ref<Text>& text : healthTexts) {
        if (text && insideSprite) text->sortingLayer = insideSprite->sortingLayer;
    }
}

void BossProjectile::LateUpdate() {
    // The number stays upright, however its projectile turns.
    for (const Ref<Text>& text : healthTexts) {
        if (text) text->Object().SetRotation({});
    }
    // Parked projectiles are exempt, so they may wait outside the field.
    if (!Parked() && FarOutside(Position())) Dispose();
}

bool BossProjectile::Parked() const {
    return false;
}

void BossProjectile::FillHealth(float health) {
    // This also readies a pooled object for another life: Die left dying set and the collider off.
    dying = false;
    // The upper limit turns an infinite health into a finite one, so that shares of it can still
    // be computed.
    baseHealth = currentHealth = Clamp(health, 0, kMaxHealth);
    unlockCrackThreshold = cracks.empty() ? 0 : baseHealth / static_cast<float>(cracks.size());
    if (Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(true);
}

void BossProjectile::ShowHealthSoon() {
    // The text reads currentHealth when the delay ends, so a hit in the meantime is already
    // counted.
    After(kShowHealthDelay, [this] { ShowHealth(); });
}

void BossProjectile::ShowHealth() {
    for (const Ref<Text>& text : healthTexts) {
        if (text) text->text = FormatNumber::FormatLargeNumber(currentHealth);
    }
}

void BossProjectile::ScaleIn(Action whenIn) {
    Object().SetLocalScale(0);
    Tween grow = Tweens::Scale(Object(), 1, kScaleInTime).SetEase(Ease::OutBack);
    if (whenIn) grow.OnComplete(this, std::move(whenIn));
}

// True only for the hit that kills; a hit that is refused or survived gives false. The damage
// number shows the full damage even when less health was left: 50 against a health of 20 shows 50.
bool BossProjectile::Hit(float damage, Ref<SceneObject> sender) {
    if (!CanGetHit() || currentHealth <= 0 || dying) return false;
    currentHealth = Clamp(currentHealth - damage, 0, baseHealth);
    if (!healthTexts.empty()) ShowHealth();
    const Vec3 numberAt = sender ? sender->Position() : Position() - Vec3(0, kNumberDrop);
    DamageNumberManager::Instance()->SpawnText(numberAt, damage, false, false);
    for (const Ref<FeedbackPlayer>& effect : hitEffects) {
        if (effect) effect->Play();
    }
    ShowCracks();
    if (currentHealth > 0) return false;
    Die(sender);
    return true;
}

void BossProjectile::ShowCracks() {
    if (cracks.empty() || unlockCrackThreshold <= 0) return;
    // With a health of 100 and four cracks, each stands for 25. After 60 damage the quotient is
    // 2.4, so two cracks show. Cracks are only ever added here; Dispose hides them.
    const int shown = std::min(TruncateToInt((baseHealth - currentHealth) / unlockCrackThreshold), Count(cracks));
    for (int crack = 0; crack < shown; ++crack) SetShown(cracks[crack], true);
}

void BossProjectile::Die(Ref<SceneObject> sender) {
    if (dying) return;
    // Set before the effects and hooks, so that a hit or a second Die coming from them is turned
    // away.
    dying = true;
    if (Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(false);
    BrekableSpawner::Instance()->brekableDestroyEffect->Play();
    AudioManager::Instance()->PlaySound(ClipType::BrekableBreak, true, false);
    // The hooks and the shards need the projectile's position, outline and owner, so Dispose has
    // to stay last.
    OnBurst();
    if (Ref<PolygonCollider> outline = Get<PolygonCollider>())
        BrekableEffectController::Instance()->Break(*outline, sender, kShardTime, kShardShrinkTime);
    OnShattered();
    Dispose();
}

void BossProjectile::Dispose() {
    // A ScaleIn still running would otherwise go on resizing an object that is back in the pool.
    Tweens::Kill(Object());
    // Only projectiles with a pool tag are reused; the others are destroyed, so their cracks need
    // no reset.
    if (poolTag.empty()) {
        Object().Destroy();
        return;
    }
    for (const Ref<SceneObject>& crack : cracks) SetShown(crack, false);
    ObjectPooler::Instance()->ReturnToPool(poolTag, Object());
}

// The dummy.

void BossDummyBrekable::OnCreated() {
    if (!rb) rb = Get<Body>();
    Object().SetLocalScale(0);
}

// Its ring sorts with its inside, so that a held dummy shows whole over the boss that holds it.
void BossDummyBrekable::OnStarted() {
    BossProjectile::OnStarted();
    if (ring) ring->sortingLayer = SortingLayerOf(breakableSizeType);
}

void BossDummyBrekable::SetHealth(float health) {
    FillHealth(health);
    ShowHealthSoon();
}

void BossDummyBrekable::Init() {
    // The flag is set only when the growth is complete, not at the start of it.
    ScaleIn([this] { canGetHit = true; });
}

void BossDummyBrekable::Throw(Vec2 velocity, bool detach) {
    thrown = true;
    if (rb) {
        rb->velocity = velocity;
        rb->gravityScale = kThrownGravity;
    }
    // Without detaching, the dummy would keep its parent and still be carried along by the
    // parent's movement.
    if (detach) Object().SetParent({});
}

void BossDummyBrekable::ShowHealth() {
    BossProjectile::ShowHealth();
    // A dummy with no health yet takes the colour at 0 instead of dividing by zero. At 30 of 120
    // health the gradient is read at 0.25.
    const Color color = healthColorGradient.Evaluate(baseHealth > 0 ? currentHealth / baseHealth : 0);
    if (ring) ring->color = color;
    for (const Ref<Text>& text : healthTexts) {
        if (text) text->color = color;
    }
    if (insideSprite) insideSprite->color = color.Darkened(kInsideDarkening);
}

// The laser obstacle.

void LaserBrekableProjectile::OnCreated() {
    if (!rb) rb = Get<Body>();
    Object().SetLocalScale(0);
}

void LaserBrekableProjectile::OnStarted() {
    BossProjectile::OnStarted();
    // With no part named for spinning, the whole projectile turns.
    if (!rotationTarget) rotationTarget = Object();
}

void LaserBrekableProjectile::SetHealth(float health) {
    FillHealth(health);
    ShowHealthSoon();
    ScaleIn();
}

void LaserBrekableProjectile::FixedUpdate() {
    if (turn && rotationTarget) rotationTarget->Turn(kLaserSpin * Time::Delta());
}

// The bomb.

void BossBombBreakable::ThrowBomb(float health, Vec3 targetPosition, int splitAmount) {
    targetPos = targetPosition;
    splitCount = splitAmount;
    // The marker is kept so that OnBurst can return it to the pool, whether the bomb arrives or is
    // shot down.
    dangerZoneArea = ObjectPooler::Instance()->SpawnFromPool(kDangerZoneTag, targetPos);
    FillHealth(health);
    ShowHealthSoon();
    movementFlag = true;
}

void BossBombBreakable::Update() {
    if (!movementFlag) return;
    Object().SetPosition(MoveTowards(Position(), targetPos, movementSpeed * Time::Delta()));
    if (Distance(Position(), targetPos) > kArrivedWithin) return;
    movementFlag = false;
    // Balls are launched only on arrival. A bomb that is shot down goes from Hit to Die, whose
    // OnBurst hook just removes the marker.
    Burst();
    Die({});
}

void BossBombBreakable::Burst() {
    const bool campaign = GameManager::Instance()->gameType == GameType::LEVEL;
    const float health = campaign ? BrekableSpawner::Instance()->GetCurrentHealthForBrekable() : 2 * PlayerDps();
    BurstIntoBalls(Position(), bombSizeTypes, splitCount, splitPower, health);
}

void BossBombBreakable::OnBurst() {
    movementFlag = false;
    if (dangerZoneArea) ObjectPooler::Instance()->ReturnToPool(kDangerZoneTag, *dangerZoneArea);
    // Clearing the reference keeps the marker from being returned twice.
    dangerZoneArea = {};
}

// The pomegranate.

void BossPomegranateBrekable::OnCreated() {
    if (!rb) rb = Get<Body>();
}

void BossPomegranateBrekable::SetHealth(float health) {
    FillHealth(health);
}

void BossPomegranateBrekable::Initiliaze(float splitPowerMultiplier, BreakableSizeType size, int count) {
    splitCount = count;
    breakableSizeType = size;
    // This multiplies the present value, so a second call on the same pomegranate would compound.
    splitPower *= splitPowerMultiplier;
}

void BossPomegranateBrekable::Bounce(Vec3 velocity) {
    // The given velocity replaces the old one entirely, so the caller works out the direction and
    // speed of the rebound.
    if (rb) rb->velocity = velocity.Flat();
}

void BossPomegranateBrekable::OnBurst() {
    BurstIntoBalls(Position(), BreakableSizeType::SMALL, splitCount, splitPower, 2 * PlayerDps());
}

// Each ball receives the full health rather than a part of it: six balls at 200 carry 1200
// together. A negative count is treated as zero.
void BurstIntoBalls(Vec3 center, BreakableSizeType size, int count, float speed, float health) {
    for (float angle : RingAngles(0, std::max(count, 0)))
        LaunchBall(size, center, health, DirectionAt(angle).Flat() * speed, Fall::Steady);
}
