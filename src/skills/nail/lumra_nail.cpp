/*
 * Throws nails on a timer that runs only during play, and lets each nail look after itself once it
 * has landed. A nail is armed by the end of its flight, then spends one of its bursts on each new
 * ball that touches it. A spent nail is destroyed, not handed back to the pool, and nothing here
 * resets its burst count, armed flag or list of balls. Returning it to the pool instead would need
 * those resets.
 */
#include "skills/nail/lumra_nail.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_gameplay_area.h"

namespace {
constexpr float kInset = 0.5f;
constexpr float kFlightSpeed = 4;
constexpr float kBurstRadius = 1;
constexpr float kPulseGrowth = 0.2f;
constexpr float kPulseTime = 0.1f;
constexpr const char* kExplosion = "NailExplosion";
}  // namespace

void LumraNail::OnStarted() {
    planeGameplayArea = Get<PlaneGameplayArea>();
}

void LumraNail::Update() {
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    nailTimer += Time::Delta();
    if (nailTimer < cooldown) return;
    nailTimer = 0;
    for (int nail = 0; nail < nailCount; ++nail) ThrowNail();
}

void LumraNail::ThrowNail() {
    auto nail = ObjectPooler::Instance()->SpawnFromPool(Nail::kPoolTag, Position());
    const Vec3 spot = planeGameplayArea->GetRandomPointInBounds({0, 1}, {0.5f, 1}, kInset);
    nail->Get<Nail>()->Initialize(spot, Damage(damageMultiplier), toAddHealth);
}

void Nail::Initialize(Vec3 targetPos, float damageAmount, int toAddHealthAmount) {
    damage = damageAmount;
    // Adds to the nail's starting count: 3 with an upgrade of 2 gives 5 bursts.
    hitCooldown += toAddHealthAmount;
    // The speed is fixed, not the time: a spot 6 units away takes 1.5 s. Balls met on the way are
    // ignored.
    Tweens::Move(Object(), targetPos, kFlightSpeed).SpeedBased().OnComplete(this, [this] { active = true; });
}

void Nail::OnTriggerEnter(Collider& other) {
    if (!active || !other.Get<IBouncable>()) return;
    // A ball that comes back to the same nail neither bounces nor costs a burst.
    if (IsAmong(hitcolliders, other)) return;

    --hitCooldown;
    Pulse();
    other.Get<IBouncable>()->Bounce(Normalized(other.Position() - Position()) * pushForce);
    hitcolliders.push_back(other);
    // Comes after the last use of the ball, which the burst's damage may remove.
    Burst();
    if (hitCooldown < 1) Object().Destroy();
}

void Nail::Pulse() {
    // The growth is relative, so a pulse must start from the resting size. Starting halfway
    // through another, at 1.1 instead of 1, would leave the nail bigger for good.
    if (scaleTween) scaleTween.Complete();
    scaleTween =
        Tweens::Scale(Object(), kPulseGrowth, kPulseTime).Relative().SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
    ObjectPooler::Instance()->SpawnFromPool(kExplosion, Position());
}

void Nail::Burst() {
    Physics::OverlapCircle(Position().Flat(), kBurstRadius, Layers::Breakable, found);
    // Walks a copy, so the loop holds even if a hit leads to another burst that refills the list.
    for (const Ref<Collider>& collider : std::vector(found)) {
        if (!collider) continue;
        auto target = collider->Get<IHitable>();
        if (!target) continue;
        target->Hit(damage, nullptr);
    }
}
