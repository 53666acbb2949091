/*
 * Releases pooled orbs one at a time and keeps them bouncing inside a rectangle until the time is
 * up. A single routine does both jobs frame by frame, so orbs are steered just as long as it runs.
 * Orbs can be shot down at any time, so the list holds lifetimes, and dead ones are dropped during
 * the frame update. There are three ways to clear up: at once before a new run, shrinking after a
 * full run, and a frozen pop when the move is killed. Each empties the list first, so no orb is
 * cleared up twice.
 */
#include "bosses/moves/specials/boss_reflecting_orbs.h"

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kPopInTime = 0.4f;
constexpr float kLeastAxisShare = 0.2f;  // keeps every launch off the axes
constexpr float kAxisPush = 0.5f;
constexpr float kSpin = 300;
constexpr float kSlowShare = 0.9f;
constexpr float kSwell = 1.2f;
constexpr float kSwellTime = 0.1f;
constexpr float kVanishTime = 0.25f;
constexpr float kLeastSpawnDelay = 0.2f;
constexpr float kTuning = 0.9f;

// The orb must be alive: nothing is checked here, so callers test the lifetime first.
Brekable& BallOf(const Lifetime& orb) {
    return *orb->Get<Brekable>();
}

}  // namespace

void BossReflectingOrbsSequence::Initiliaze() {
    // Replaces a run still going; Move then removes the orbs it left.
    _sequenceRoutine.Stop();
    _sequenceRoutine = Start(Move());
}

void BossReflectingOrbsSequence::Kill() {
    // Stopped first, or the routine would go on releasing and steering orbs during the clean-up.
    _sequenceRoutine.Stop();
    KillCleanup();
}

void BossReflectingOrbsSequence::CalculateDamage() {
    _calculatedDamage = HealthFromPlayerDamage(3, 6);
}

void BossReflectingOrbsSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int /*bulletCountDelta*/,
                                                      int spawnCountDelta, float bulletSpeedMultiplier) {
    orbCount += spawnCountDelta;
    moveSpeed *= bulletSpeedMultiplier;
    // Shrinks by a tenth per call, but not below 0.2 s.
    spawnDelay = std::max(kLeastSpawnDelay, spawnDelay * kTuning);
}

Routine BossReflectingOrbsSequence::Move() {
    CalculateDamage();
    InstantCleanup();
    int released = 0;
    // Far enough back that the first orb comes out in the first frame, for any spawnDelay up to 5
    // s.
    float lastRelease = -5;
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        if (released < orbCount && timer - lastRelease >= spawnDelay) {
            SpawnSingleOrb();
            lastRelease = timer;
            // Counts attempts, so an empty pool uses up a release and is not asked again every
            // frame.
            ++released;
        }
        UpdateOrbPhysics();
        co_await NextFrame();
    }
    SmoothCleanup();
    _sequenceRoutine = {};
}

void BossReflectingOrbsSequence::SpawnSingleOrb() {
    Ref<Brekable> orb = TakeBall(specialOrbTag, Position() + Vec3(Random().InsideUnitCircle()), _calculatedDamage);
    if (!orb) return;
    _activeOrbs.emplace_back(orb->Object());
    // Ends tweens still running on the pooled object, which would work against the new pop-in.
    Tweens::Kill(orb->Object());
    orb->Object().SetLocalScale(0);
    Tweens::Scale(orb->Object(), targetOrbScale, kPopInTime).SetEase(Ease::OutBack);
    if (!orb->rb) return;
    orb->rb->type = BodyType::Dynamic;
    Vec2 direction = UnitOrZero(Random().InsideUnitCircle());
    // A launch near an axis would bounce back and forth along almost the same line. A share below
    // 0.2 is pushed out by 0.5: (0.995, 0.1) becomes (0.995, 0.6), or about (0.86, 0.52) as a unit
    // vector. Zero counts as negative, so even a zero draw gets a direction.
    for (float* axis : {&direction.x, &direction.y}) {
        if (std::abs(*axis) < kLeastAxisShare) *axis += *axis > 0 ? kAxisPush : -kAxisPush;
    }
    orb->rb->velocity = UnitOrZero(direction) * moveSpeed;
    orb->rb->angularVelocity = Random().Range(-kSpin, kSpin);
}

void BossReflectingOrbsSequence::UpdateOrbPhysics() {
    // Backwards, so that erasing an entry does not skip the one after it.
    for (int i = Count(_activeOrbs) - 1; i >= 0; --i) {
        const Lifetime& orb = _activeOrbs[i];
        if (!orb) {
            _activeOrbs.erase(_activeOrbs.begin() + i);
            continue;
        }
        const Ref<Body> body = BallOf(orb).rb;
        if (!body) continue;
        const Vec2 p = orb->Position().Flat();
        const Vec2 v = body->velocity;
        float vx = v.x;
        float vy = v.y;
        bool bouncedX = false;
        // Turns an orb only while it is heading outwards. One still outside but already on its way
        // back is left alone and does not flip every frame.
        if (p.x > maxBounds.x && v.x > 0) {
            vx = -std::abs(v.x);
            bouncedX = true;
        } else if (p.x < minBounds.x && v.x < 0) {
            vx = std::abs(v.x);
            bouncedX = true;
        }
        if (p.y > maxBounds.y && v.y > 0) {
            vy = -std::abs(v.y);
        } else if (p.y < minBounds.y && v.y < 0) {
            vy = std::abs(v.y);
        } else if (!bouncedX) {
            // No bounce this frame: an orb that has dropped below 90 % of moveSpeed is brought
            // back to it in its own direction.
            if (glm::length(v) < kSlowShare * moveSpeed) body->velocity = UnitOrZero(v) * moveSpeed;
            continue;
        }
        // A bounce also resets the speed. In a corner both parts turn in the same frame.
        body->velocity = UnitOrZero({vx, vy}) * moveSpeed;
    }
}

void BossReflectingOrbsSequence::SmoothCleanup() {
    for (const Lifetime& orb : std::exchange(_activeOrbs, {})) {
        if (!orb) continue;
        // An orb released late may still be popping in, and that tween would fight the shrinking.
        Tweens::Kill(*orb);
        // The orb owns its own end: the boss may be gone by then.
        Tweens::Scale(*orb, 0, kPopInTime).SetEase(Ease::InBack).OnComplete(&*orb, [orb] {
            if (orb) BallOf(orb).Dispose();
        });
    }
}

void BossReflectingOrbsSequence::InstantCleanup() {
    for (const Lifetime& orb : std::exchange(_activeOrbs, {})) {
        if (orb) BallOf(orb).Dispose();
    }
}

void BossReflectingOrbsSequence::KillCleanup() {
    for (const Lifetime& orb : std::exchange(_activeOrbs, {})) {
        if (!orb) continue;
        if (const Ref<Body> body = BallOf(orb).rb) {
            // Frozen and made kinematic, so the orb pops on the spot instead of drifting on.
            body->velocity = {};
            body->angularVelocity = 0;
            body->type = BodyType::Kinematic;
        }
        Tweens::Kill(*orb);
        Tween pop = Tweens::Sequence(&*orb);
        // Swells to 1.2 times its size in 0.1 s, then vanishes in 0.25 s. The sequence belongs to
        // the orb, not to the boss.
        pop.Append(Tweens::Scale(*orb, targetOrbScale * kSwell, kSwellTime).SetEase(Ease::OutQuad));
        pop.Append(Tweens::Scale(*orb, 0, kVanishTime).SetEase(Ease::InBack));
        pop.OnComplete(&*orb, [orb] {
            // The orb can still be shot down during the pop, and then its life is already over.
            if (orb) BallOf(orb).Dispose();
        });
    }
}
