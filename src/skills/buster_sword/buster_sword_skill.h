#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"

class BusterSword;
class GameManager;
class ParticleSystem;
class SpriteRenderer;

// Every seven seconds of play the plane swings a huge sword across the field.
class BusterSwordSkill : public PlaneSkill {
public:
    float cooldown = 7;
    Ref<BusterSword> busterSword;

private:
    void OnStarted() override;
    void Update() override;
    void Slash();

    float swordTimer = 0;
};

// The big blade. A swing grows it, sweeps it across and back `loopCount` times, and puts it away.
class BusterSword : public Component {
public:
    float damageMultiplier = 2;
    int loopCount = 1;
    Ref<SpriteRenderer> outlineRenderer;
    Ref<SpriteRenderer> insideRenderer;
    Ref<ParticleSystem> particleSystem;
    Ref<ParticleSystem> ps;

    void Slash(Ref<SceneObject> plane);
    void CloseSword();
    void SetColor(Color swordColor);
    Ref<SceneObject> PlaneTransform() const { return planeTransform; }

private:
    Quat RestingRotation() const;

    Ref<SceneObject> planeTransform;
};

// The blade's edge. Every touch hurts, the same ball as often as it meets the blade.
class SwordCollider : public Component {
public:
    Ref<BusterSword> busterSword;

    float Damage() const;

private:
    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<class PlaneStatController> planeStatController;
};

// Upgrades of BusterSwordSkill.
class CooldownSurge : public SkillUpgrade<BusterSwordSkill> {
    void Upgrade(BusterSwordSkill& skill) override { skill.cooldown -= 1; }
};
class DoubleSlash : public SkillUpgrade<BusterSwordSkill> {
    void Upgrade(BusterSwordSkill& skill) override;
};
class PowerSlash : public SkillUpgrade<BusterSwordSkill> {
    void Upgrade(BusterSwordSkill& skill) override;
};
class SharpestSlash : public SkillUpgrade<BusterSwordSkill> {
    void Upgrade(BusterSwordSkill& skill) override;
};
