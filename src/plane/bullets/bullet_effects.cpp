/*
 * Carries out what a bullet does when it hits: turn to another ball, burst into fragments, freeze
 * or kill the ball, or go back to its pool. The three kill effects share Scatter, which launches
 * pooled bullets outwards from the dead ball. An effect that is spent takes itself off the bullet
 * with Remove, so later hits run without it; FrostStrike stays and rolls anew at each hit.
 */
#include "plane/bullets/bullet_effects.h"

#include "breakables/balls/normal_breakable.h"
#include "core/layers.h"
#include "core/numbers/damage_number_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "plane/bullets/homing_bullets.h"
#include "plane/frost/brekable_frozen_effect.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/barrage/bullet_siege.h"
#include "skills/lightning/lightning_markers.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kBounceRadius = 5;
constexpr float kChainChance = 0.7f;
constexpr int kSplinterCount = 3;
constexpr int kSplitCount = 2;  // each as strong as a splinter
constexpr float kFreezeChancePerVolley = 0.35f;
constexpr float kFreezeTime = 3;
constexpr Vec3 kInstaKillTextOffset{0, -0.4f};

Ref<Collider> NearestUnhit(const Bullet& bullet) {
    return Physics::NearestInCircle(bullet.Position().Flat(), kBounceRadius, Layers::Breakable, bullet.Position(),
                                    [&](Collider& collider) { return !bullet.HasHit(collider); });
}

// Sends fragments of `parent` out in all directions from the ball that it has just killed.
template <class Decorate>
void Scatter(const Bullet& parent, Vec3 from, std::string_view poolTag, int count, float damage, Decorate decorate) {
    float startAngle = Random().Range(0, 360);
    for (int index = 0; index < count; ++index) {
        // With three fragments and a start angle of 50, they leave at 50, 170 and 290 degrees.
        Quat rotation = RotationZ(startAngle + 360.0f / count * index);
        Bullet& fragment = Bullet::Launch(poolTag, from, rotation, damage, parent.planeTransform);
        fragment.IgnoreLastHitOf(parent);
        decorate(fragment);
    }
}

// Each Has counts as 0 or 1: BurstOfLight with GodOfLights gives 1 + 1 + 3 = 5 bolts, and all
// three upgrades give 6.
int ChainCount(const SceneObject& plane) {
    return 1 + plane.Has<BurstOfLight>() + 3 * plane.Has<GodOfLights>() + plane.Has<LightsOpen>();
}

float ChainDamageFactor(const SceneObject& plane) {
    return (plane.Has<LightningStrike>() ? 1.25f : 0.75f) + (plane.Has<LightsOpen>() ? 0.25f : 0);
}

void ColorByLightningLevel(Bullet& bolt) {
    const int level = SkillManager::Instance()->GetSkillLevel("Lightning");
    if (level < kFirstGrownLevel) return;
    bolt.Get<ChainBullet>()->ChangeColors(LookAtLevel(PlaneSkillLevels::Instance()->chainBulletColorsByLevel1, level));
}

}  // namespace

void BulletDestroyEffect::ReturnToPool() {
    if (effectTag.empty()) effectTag = "Bullet";
    ObjectPooler::Instance()->ReturnToPool(effectTag, Object());
}

// Rank 0 comes before piercing and the return to the pool, so neither of them runs while this
// effect is on the bullet, even at a hit that finds no new target.
void BulletBounceEffect::Execute(SceneObject&, bool, Ref<SceneObject> planeTransform) {
    Bullet& bullet = *Get<Bullet>();
    Ref<Collider> next = NearestUnhit(bullet);
    if (next) {
        if (planeTransform->Has<BulletSiege>()) bullet.damage *= 0.5f;
        Remove();
    } else if (!bullet.hitcolliders.empty()) {
        // With nothing to bounce to, it flies on through this ball and keeps the bounce for later.
        next = bullet.hitcolliders.back();
    }
    if (next) Object().SetRotation(UpTowards(next->Position() - Position()));
}

void BulletChainEffect::Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) {
    if (!isKilled) return;
    if (Random().Value() <= kChainChance) {
        const Bullet& bullet = *Get<Bullet>();
        Scatter(bullet, hitObject.Position(), "ChainBullet", ChainCount(*planeTransform),
                ChainDamageFactor(*planeTransform) * bullet.damage, ColorByLightningLevel);
    }
    // The first kill uses the effect up, whether or not the roll released any lightning.
    Remove();
}

void BulletSplintEffect::Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject>) {
    if (!isKilled) return;
    const Bullet& bullet = *Get<Bullet>();
    Scatter(bullet, hitObject.Position(), "MiniBullet", kSplinterCount, bullet.damage / kSplinterCount, [](Bullet&) {});
    Remove();
}

void ModuleBulletSplitEffect::Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject>) {
    if (!isKilled) return;
    const Bullet& bullet = *Get<Bullet>();
    // Divides by the splinter count, not by two: a bullet of 12 damage gives two fragments of 4,
    // where BulletSplintEffect gives three.
    Scatter(bullet, hitObject.Position(), "MiniBullet", kSplitCount, bullet.damage / kSplinterCount, [](Bullet&) {});
    Remove();
}

void FrostStrike::Execute(SceneObject& hitObject, bool, Ref<SceneObject> planeTransform) {
    // The plane's bullets carry 1 / volley size in changeMultilier, so a larger volley does not
    // freeze more: with five bullets each hit has a chance of 0.2 * 0.35 = 0.07.
    if (Random().Value() >= Get<Bullet>()->changeMultilier * kFreezeChancePerVolley) return;
    // A ball that this hit has already sent back to its pool would come out frozen for good.
    if (!hitObject.ActiveInHierarchy() || !hitObject.Has<Brekable>() || hitObject.Has<FrozenEffect>()) return;
    // The ball must not be frozen already, since a second freeze would save the reduced gravity as
    // the original.
    hitObject.Add<BrekableFrozenEffect>().Initiliaze(kFreezeTime, planeTransform);
}

void InstaKillEffect::Execute(SceneObject& hitObject, bool, Ref<SceneObject> planeTransform) {
    auto ball = hitObject.Get<NormalBreakable>();
    if (!ball) return;
    // The stat is a percentage: at 5, only draws below 5 go on to kill. A failed roll keeps the
    // effect for the next hit.
    if (Random().Range(0, 100) >= planeTransform->Get<PlaneStatController>()->GetStat(StatType::INSTAKILLCHANCE))
        return;

    ball->HitByPercent(1);
    DamageNumberManager::Instance()->SpawnText(Position() + kInstaKillTextOffset, 1, false, true);
    Remove();
}
