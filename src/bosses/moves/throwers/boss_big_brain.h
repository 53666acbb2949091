#pragma once

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"
#include "engine/math/color.h"

class ParticleSystem;
class SpriteRenderer;

// The boss's brain swells and reddens with the damage that it takes, and bursts into balls at each share of its health.
class BossBigBrain : public Component, public IBossBehaviour, public IBossOnHitListener {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    float brainExplodePercentageOfHealth = 0.1f;
    int explodeBallCount = 8;
    float ballHealthMultiplier = 1.5f;
    float maxBrainScale = 1.6f;
    Ref<SceneObject> brain;
    Ref<SpriteRenderer> brainSprite;
    Ref<SpriteRenderer> brainInsideSprite;
    Color startColorBrain, startColorBrain2, endColorBrain, endColorBrain2;
    Ref<ParticleSystem> explodeParticle;

    void Initiliaze() override;
    void Kill() override {}
    void OnHit(float damage) override;
    void ReCalculateBrainExplosionAmount();
    void ReCalculateBallMultiplier(float multiplier) { ballHealthMultiplier = multiplier; }
    void BrainExplode();

private:
    void Tint(float share);

    float brainExplosionDamageAmount = 0;
    float damageCount = 0;
    Vec3 baseBrainScale = Vec3::All(1);
};
