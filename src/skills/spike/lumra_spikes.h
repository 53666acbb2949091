#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"
#include "skills/skill_bullet.h"

class SpriteRenderer;

// A ring of spikes with every eighth volley.
class LumraSpikes : public PlaneSkill {
public:
    float damageMultiplier = 0.35f;
    int maxShootCount = 8;  // volleys a burst
    int projectileCount = 5;
    int shotCount = 1;  // bursts a trigger

private:
    void OnStarted() override;
    void CountVolley();
    Routine SecondBurst();
    void Burst();

    int currentShootCount = 0;
};

// A spike: it hits the first ball and goes back to its pool.
class SpikeBullet : public SkillBullet {
public:
    static constexpr const char* kPoolTag = "SpikeBullet";

    Ref<Collider> myCollider;
    Ref<SpriteRenderer> outlineRenderer;
    Ref<SpriteRenderer> insideRenderer;

    void Initiliaze(float newDamage, Ref<SceneObject> plane) override;
    void HitDamage(Collider& other) override;
    void SetColor(Color outsideColor, Color insideColor);

private:
    void Update() override;

    bool active = false;
};

// Upgrades of LumraSpikes.
class DoubleExtraction : public SkillUpgrade<LumraSpikes> {
    void Upgrade(LumraSpikes& spikes) override;
};
class LongSpikes : public SkillUpgrade<LumraSpikes> {
    void Upgrade(LumraSpikes& spikes) override {
        spikes.maxShootCount -= 2;
        spikes.damageMultiplier += 0.175f;
    }
};
class ShinySpikes : public SkillUpgrade<LumraSpikes> {
    void Upgrade(LumraSpikes& spikes) override { spikes.damageMultiplier += 0.175f; }
};
class TriplePoint : public SkillUpgrade<LumraSpikes> {
    void Upgrade(LumraSpikes& spikes) override { spikes.projectileCount += 3; }
};
