/*
 * Steers, draws and resolves the hits of a homing rocket. Initiliaze fixes its look from the
 * "Rocket" level, Update turns and moves it and may lay a dash behind it, and Hit scales its
 * damage and may send another rocket. The dashes are pooled objects that time their own fade.
 */
#include "skills/rocket/rocket_bullet.h"

#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "skills/plane_skill_levels.h"
#include "skills/rocket/rocket_skills.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kLeastLaunchAngle = 50;
constexpr float kMostLaunchAngle = 85;
constexpr float kOverdriveFactor = 1.5f;
constexpr float kMasteryBonus = 0.25f;
constexpr float kDoubleTapChance = 0.5f;
constexpr float kLineSpacing = 0.4f;
constexpr float kLineTime = 0.5f;
constexpr float kLineFadeTime = 0.125f;

float DamageFactor(const SceneObject& plane) {
    // The bonuses add up instead of multiplying: both markers give 1.75, mastery alone 1.25.
    return (plane.Has<MissileOverdrive>() ? kOverdriveFactor : 1) + (plane.Has<MissileMastery>() ? kMasteryBonus : 0);
}

Color ColorAt(int level) {
    return LookAtLevel(PlaneSkillLevels::Instance()->colorsByLevel, level);
}

}  // namespace

float RocketBullet::LaunchAngle() {
    return AngleToRandomSide(kLeastLaunchAngle, kMostLaunchAngle);
}

void RocketBullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    SkillBullet::Initiliaze(newDamage, plane);
    // A reused rocket still holds a point of its last flight, which would lay a dash at once.
    lastPoint = Position();
    rocketLevel = SkillManager::Instance()->GetSkillLevel("Rocket");
    if (rocketLevel < kFirstGrownLevel) return;

    SpriteRenderer& picture = *Get<SpriteRenderer>();
    picture.sprite = LookAtLevel(PlaneSkillLevels::Instance()->spritesByLevel, rocketLevel);
    picture.color = ColorAt(rocketLevel);
}

void RocketBullet::Update() {
    // Turning comes first, so this frame's move already follows the new heading.
    RotateTowardsTarget(turnSpeed, FindClosestTarget());
    SkillBullet::Update();
    if (createLine && Distance(Position(), lastPoint) > kLineSpacing) LayLine();
}

void RocketBullet::LayLine() {
    lastPoint = Position();
    auto piece = ObjectPooler::Instance()->SpawnFromPool(RocketLine::kPoolTag, Position(), Object().Rotation());
    // Writing the whole colour also replaces the zero alpha that a reused piece's last fade left.
    piece->Get<SpriteRenderer>()->color = ColorAt(rocketLevel);
}

// With both markers, 10 damage becomes 17.5 on contact; a double tap starts from 17.5 and hits for
// about 30.6.
void RocketBullet::Hit(Collider& other) {
    // The product stays, so a chain of double taps hits harder and harder.
    damage *= DamageFactor(*planeTransform);
    // Asked before Bullet::Hit handles this contact, so the answer covers earlier ones only.
    const bool mayDoubleTap = other.GetLayer() != Layers::BulletDestroyer && !HasHit(other);
    Bullet::Hit(other);

    if (mayDoubleTap && planeTransform->Has<DoubleTap>() && Random().Value() < kDoubleTapChance) {
        // The new rocket starts from the plane, not from the point of impact.
        Launch(kPoolTag, planeTransform->Position(), RotationZ(LaunchAngle()), damage, planeTransform);
    }
}

Routine RocketLine::FadeAway() {
    co_await Seconds(kLineTime);
    const Tween fade = Tweens::Fade(*Get<SpriteRenderer>(), 0, kLineFadeTime);
    co_await fade;
    ObjectPooler::Instance()->ReturnToPool(kPoolTag, Object());
}
