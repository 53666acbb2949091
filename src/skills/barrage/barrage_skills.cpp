/*
 * Launches mini bullets in three patterns: a fan, a ring and a single homing shot. Each Fire only
 * works out positions, rotations and a damage factor and passes them to Launch.
 */
#include "skills/barrage/barrage_skills.h"

#include "engine/math/random.h"
#include "plane/bullets/bullet_helper.h"

namespace {
constexpr const char* kMiniBullet = "MiniBullet";
constexpr const char* kFollowMiniBullet = "FollowMiniBullet";

constexpr float kBarrageFactor = 0.5f;
constexpr float kBarrageAngleStep = 6;
constexpr float kBarrageSpacing = 0.15f;
constexpr int kBarrageCount = 5;

constexpr float kRingFactor = 0.5f;
constexpr int kRingCount = 10;

constexpr float kTargetFactor = 0.25f;
constexpr float kLeastTargetAngle = 25;
constexpr float kMostTargetAngle = 50;
}  // namespace

void ApocalypseBarrage::Fire() {
    const auto fan = BulletHelper::CalculateBulletPointsAndRots(Position(), Object().Rotation(), kBarrageAngleStep,
                                                                kBarrageSpacing, kBarrageCount);
    for (const BulletHelper::Slot& slot : fan)
        Launch(kMiniBullet, slot.position, slot.rotation, Damage(kBarrageFactor));
}

void FanFire::Fire() {
    // One random start turns the whole ring, so the bullets stay evenly spaced: a start of 100
    // gives 100, 136, 172 and so on, in steps of 36 degrees.
    const float start = Random().Range(0, 360);
    for (int index = 0; index < kRingCount; ++index) {
        Launch(kMiniBullet, Position(), RotationZ(start + 360.0f / kRingCount * index), Damage(kRingFactor));
    }
}

void TargetFire::Fire() {
    // The angle is drawn anew for each shot.
    Launch(kFollowMiniBullet, Position(), Heading(AngleToRandomSide(kLeastTargetAngle, kMostTargetAngle)),
           Damage(kTargetFactor));
}
