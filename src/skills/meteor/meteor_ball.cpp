/*
 * Launches meteors in step with the plane's volleys, through two counters that run independently
 * of each other. Markers on the plane are looked up when a counter comes round or a meteor is
 * launched, so a new one works without any call to this skill. The launched bullet then decides by
 * the layer it meets whether to vanish, blast or fly on.
 */
#include "skills/meteor/meteor_ball.h"

#include "core/layers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "plane/control/plane_attack_controller.h"

namespace {
constexpr int kPeriod = 6;
constexpr int kRainPeriod = 50;
constexpr int kRainCount = 7;
constexpr float kRainLeft = 0.1f;  // of the screen's width
constexpr float kRainRight = 0.9f;
constexpr float kRainBottom = 0.01f;  // of its height
constexpr float kRainBelow = 2;
constexpr float kRainSpread = 2.5f;
constexpr float kJitter = 0.5f;
constexpr float kSecondMeteorDelay = 0.2f;
constexpr float kHotFactor = 1;
constexpr float kBlastRadius = 1.6f;
}  // namespace

void MeteorBall::OnStarted() {
    const float left = Camera::Main()->ViewportToWorld({kRainLeft, 0}).x;
    const float right = Camera::Main()->ViewportToWorld({kRainRight, 0}).x;
    const float bottom = Camera::Main()->ViewportToWorld({0, kRainBottom}).y;
    rainPositions.clear();
    for (int index = 0; index < kRainCount; ++index) {
        // Seven spots make six gaps, so the last one lands on the right limit: from -2.4 to 2.4
        // they lie 0.8 apart.
        rainPositions.push_back({left + (right - left) * index / (kRainCount - 1), bottom - kRainBelow});
    }
    Get<PlaneAttackController>()->OnShot.Add(this, &MeteorBall::CountVolley);
}

void MeteorBall::CountVolley() {
    if (++currentShootCount >= kPeriod) {
        currentShootCount = 0;
        ShootMeteor(Position());
        if (Carries<DoubleMeteor>()) Start(SecondMeteor());
    }
    // The count runs and wraps without the rain marker too. A marker taken after volley 30 brings
    // its first rain at volley 50, not 80.
    if (++meteorRainShootCount >= kRainPeriod) {
        meteorRainShootCount = 0;
        if (Carries<MeteorRain>()) Rain();
    }
}

Routine MeteorBall::SecondMeteor() {
    co_await Seconds(kSecondMeteorDelay);
    // The position is read after the wait, so this meteor starts from where the plane is by then.
    ShootMeteor(Position());
}

void MeteorBall::Rain() {
    for (Vec3 spot : rainPositions) {
        const float spread = Random().Range(-kRainSpread, kRainSpread);
        // A plane that doesn't face up gets the row mirrored across y = 0. With y = -7 and a
        // spread of 1, the spot is at -6 or at 8. Only the loop's copy changes, so the stored row
        // stays straight.
        spot.y = FacesUp() ? spot.y + spread : spread - spot.y;
        ShootMeteor(spot);
    }
}

void MeteorBall::ShootMeteor(Vec3 from) {
    from.x += Random().Range(-kJitter, kJitter);
    // Sets the factor rather than multiplying it, so repeating this with each meteor doesn't pile
    // up.
    if (Carries<HotMeteor>()) damageMultiplier = kHotFactor;
    Launch(MeteorBullet::kPoolTag, from, Object().Rotation(), Damage(damageMultiplier));
}

void MeteorBullet::Hit(Collider& other) {
    if (other.GetLayer() == Layers::BulletDestroyer) {
        SpawnHitParticle();
        ReturnToPool();
    } else if (other.GetLayer() == Layers::Breakable && !HasHit(other)) {
        hitcolliders.push_back(other);
        AoeHit(other, kBlastRadius);  // its effects send it back to its pool
    }
}
