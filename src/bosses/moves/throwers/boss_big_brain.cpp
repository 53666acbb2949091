/*
 * Adds up the damage of each hit and shows it as the brain's size and colour; when the sum reaches
 * a share of the boss's full health, the brain sprays balls and starts over. Initiliaze must run
 * before the first hit, because it sets the threshold that OnHit divides by.
 */
#include "bosses/moves/throwers/boss_big_brain.h"

#include "bosses/boss.h"
#include "bosses/moves/move_steps.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kSwellPerSecond = 10;
constexpr float kShakeTime = 0.15f;
constexpr float kShakeStrength = 0.05f;
}  // namespace

void BossBigBrain::Initiliaze() {
    ReCalculateBrainExplosionAmount();
    baseBrainScale = brain->LocalScale();
    Tint(0);
    ballHealthMultiplier = 1.5f;
}

void BossBigBrain::ReCalculateBrainExplosionAmount() {
    brainExplosionDamageAmount = Get<Boss>()->GetBossMaxHealth() * brainExplodePercentageOfHealth;
}

void BossBigBrain::OnHit(float damage) {
    damageCount += damage;
    const float share = Clamp01(damageCount / brainExplosionDamageAmount);
    // With a threshold of 100 and 50 damage taken, share is 0.5 and the wanted size is 1.3 times
    // the base at the default maxBrainScale of 1.6.
    const Vec3 wanted = baseBrainScale * (1 + share * (maxBrainScale - 1));
    brain->SetLocalScale(Lerp(brain->LocalScale(), wanted, Clamp01(Time::Delta() * kSwellPerSecond)));
    Tint(share);
    Tweens::Kill(*brain);
    Tweens::ShakeScale(*brain, kShakeTime, kShakeStrength);
    if (damageCount < brainExplosionDamageAmount) return;

    if (explodeParticle) explodeParticle->Play();
    BrainExplode();
    // Damage beyond the threshold is dropped, not carried over.
    damageCount = 0;
    // The shake begun above would otherwise go on changing the scale after the reset.
    Tweens::Kill(*brain);
    brain->SetLocalScale(baseBrainScale);
    Tint(0);
}

void BossBigBrain::Tint(float share) {
    if (!brainSprite) return;
    brainSprite->color = Lerp(startColorBrain, endColorBrain, share);
    if (brainInsideSprite) brainInsideSprite->color = Lerp(startColorBrain2, endColorBrain2, share);
}

void BossBigBrain::BrainExplode() {
    SprayBalls(breakableSizeType, Position(), AtLeastOne(PlayerDps() * ballHealthMultiplier), explodeBallCount);
}
