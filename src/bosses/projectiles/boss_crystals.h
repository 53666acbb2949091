#pragma once

#include "bosses/projectiles/boss_projectile.h"

class BossBrekableHealer;
class BossThreeShield;
class IHealable;
class LineRenderer;
class ParticleSystem;

// A crystal of a shield ring, tethered to its boss; its death tells the ring.
class BossShieldProjectile : public BossProjectile {
public:
    Ref<LineRenderer> tether;

    void SetHealth(float health, Ref<SceneObject> owner);
    void Init();

private:
    void OnCreated() override;
    void Update() override;
    void OnShattered() override;
    bool Parked() const override { return true; }

    Ref<SceneObject> healableBossTransform;
    Ref<BossThreeShield> bossThreeShield;
    bool activated = false;
};

// A crystal that heals its boss by a share of its full health every `healDelay` seconds until it is shot down.
class BossHealerBrekable : public BossProjectile {
public:
    Ref<LineRenderer> tether;
    Ref<ParticleSystem> healParticle;
    float healDelay = 2;
    float healPercentage = 0.01f;

    void SetHealth(float health, Ref<SceneObject> healableObj, float healthPercentage);

private:
    void OnCreated() override;
    void Update() override;
    void OnShattered() override;
    bool Parked() const override { return true; }

    Ref<IHealable> healableBoss;
    Ref<SceneObject> healableBossTransform;
    Ref<BossBrekableHealer> bossBrekableHealer;
    bool canHeal = false;
    float healTimer = 0;
};
