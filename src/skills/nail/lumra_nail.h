#pragma once

#include "skills/plane_skill.h"

class GameManager;
class PlaneGameplayArea;

// Every fifteen seconds of play a nail flies into the upper part of the area, where it waits and bursts against the
// balls that touch it.
class LumraNail : public PlaneSkill {
public:
    float damageMultiplier = 1.75f;
    int toAddHealth = 0;  // extra hits of every nail
    int nailCount = 1;
    float cooldown = 15;

private:
    void OnStarted() override;
    void Update() override;
    void ThrowNail();

    float nailTimer = 0;
    Ref<PlaneGameplayArea> planeGameplayArea;
};

// A nail in the field: it bursts once for each ball that touches it, and is gone after its last burst.
class Nail : public Component {
public:
    static constexpr const char* kPoolTag = "LumraNail";

    float pushForce = 3;
    std::vector<Ref<Collider>> hitcolliders;
    float damage = 0;
    int hitCooldown = 3;  // bursts left
    bool active = false;  // arrived and armed

    void Initialize(Vec3 targetPos, float damageAmount, int toAddHealthAmount);

private:
    void OnTriggerEnter(Collider& other) override;
    void Pulse();
    void Burst();

    Tween scaleTween;
    std::vector<Ref<Collider>> found;
};

// Upgrades of LumraNail.
class BigNails : public SkillUpgrade<LumraNail> {
    void Upgrade(LumraNail& nail) override { nail.toAddHealth += 2; }
};
class DoubleNail : public SkillUpgrade<LumraNail> {
    void Upgrade(LumraNail& nail) override { ++nail.nailCount; }
};
class GoldNail : public SkillUpgrade<LumraNail> {
    void Upgrade(LumraNail& nail) override { nail.damageMultiplier += 0.75f; }
};
class SteelNails : public SkillUpgrade<LumraNail> {
    void Upgrade(LumraNail& nail) override { nail.damageMultiplier += 0.5f; }
};
