/*
 * Sends a wide pooled wave through the balls, and a second one a moment later if the plane carries
 * that effect. Effects are looked up at each wave and written as fixed values, so a new one counts
 * from the next wave and repeating the write does not stack. The wave pushes and damages a ball
 * once and goes back to the pool at the destroyer layer.
 */
#include "skills/wave/wave.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kSecondWaveDelay = 0.4f;
constexpr float kJitter = 0.5f;
constexpr float kStrongFactor = 1.5f;
constexpr float kStrongPush = 1.5f;
constexpr float kBigScale = 1.45f;
constexpr float kGrowTime = 0.5f;
}  // namespace

void Wave::Fire() {
    SendWave();
    if (Carries<DoubleWaves>()) Start(SecondWave());
}

Routine Wave::SecondWave() {
    co_await Seconds(kSecondWaveDelay);
    SendWave();
}

void Wave::SendWave() {
    const Vec3 from = Position() + Vec3{Random().Range(-kJitter, kJitter), 0};
    auto object = ObjectPooler::Instance()->SpawnFromPool(WaveBullet::kPoolTag, from, Object().Rotation());
    WaveBullet& wave = *object->Get<WaveBullet>();
    const int level = SkillManager::Instance()->GetSkillLevel("Wave");
    if (level >= kFirstGrownLevel) {
        const PlaneSkillLevels& looks = *PlaneSkillLevels::Instance();
        wave.SetColor(LookAtLevel(looks.waveBulletColorsByLevel, level),
                      LookAtLevel(looks.waveBulletColorsByLevel2, level));
    }
    // This must come before Initiliaze, which is given the damage: the multiplier goes from 0.5 to
    // 1.5, three times as much.
    if (Carries<WavingMore>()) damageMultiplier = kStrongFactor;
    if (Carries<PushingMore>()) wave.InitPushingForce(kStrongPush);
    if (Carries<BiggerWaves>()) scaleMultiplier = kBigScale;
    wave.Initiliaze(Damage(damageMultiplier), Object());
    wave.InitScale(scaleMultiplier);
}

void WaveBullet::OnDisabled() {
    SkillBullet::OnDisabled();
    // The growth tween is killed first, or it could go on scaling the pooled object after the
    // reset to 0.
    Tweens::Kill(Object());
    Object().SetLocalScale(0);
}

void WaveBullet::Hit(Collider& other) {
    if (other.GetLayer() == Layers::BulletDestroyer) {
        ReturnToPool();
        return;
    }
    if (other.GetLayer() != Layers::Breakable || HasHit(other)) return;
    // Recorded before the effects, so a later contact with this collider ends at the HasHit test
    // above.
    hitcolliders.push_back(other);
    SpawnHitParticle();
    ApplyDamageCutOff();
    if (auto ball = other.Get<IBouncable>()) ball->Bounce(Normalized(other.Position() - Position()) * pushForce);
    if (auto target = other.Get<IHitable>()) target->Hit(damage, Object());
}

void WaveBullet::SetColor(Color color1, Color color2) {
    if (insideRenderer) insideRenderer->color = color1;
    if (outsideRenderer) outsideRenderer->color = color2;
}

void WaveBullet::InitScale(float amount) {
    // Only the width takes the amount: at 1.45 the scale goes to 1.45 by 1 in half a second.
    Tweens::Scale(Object(), Vec3{amount, 1, 1}, kGrowTime);
}
