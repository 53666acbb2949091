#pragma once

#include "skills/plane_skill.h"

class PlaneGameplayArea;

// Every fifteenth volley throws a mine into the upper part of the area. It pulls balls in, and explodes.
class MagneticMine : public PlaneSkill {
public:
    float radius = 1.5f;
    float targetShootCount = 15;
    float damageMultiplier = 4;
    float forceValue = -300;  // pulls

private:
    void OnCreated() override;
    void CountVolley();
    void Throw();

    int shootCount = 0;
    Ref<PlaneGameplayArea> planeGameplayArea;
};

// A thrown mine. Its field pulls for 2.5 s of real time, so it goes off even while a panel holds the run.
class MagneticMineBullet : public Component {
public:
    static constexpr const char* kPoolTag = "MagneticMineBullet";

    float radius = 0;
    float damage = 0;
    float forceValue = 0;
    Template mineExplodeEffect;  // pooled, and gone by itself

    void Initiliaze(float newRadius, float newDamage, float newForceValue);

private:
    void Explode();

    Tween fuse;
};

// Upgrades of MagneticMine.
class MagneticEnhancedRange : public SkillUpgrade<MagneticMine> {
    void Upgrade(MagneticMine& mine) override {
        mine.radius *= 1.15f;
        mine.damageMultiplier *= 1.25f;
    }
};
class MagneticExpandedArea : public SkillUpgrade<MagneticMine> {
    void Upgrade(MagneticMine& mine) override {
        mine.radius *= 1.15f;
        mine.targetShootCount = 10;
    }
};
class MagneticExplosionPower : public SkillUpgrade<MagneticMine> {
    void Upgrade(MagneticMine& mine) override { mine.damageMultiplier *= 1.25f; }
};
class MagneticPower : public SkillUpgrade<MagneticMine> {
    void Upgrade(MagneticMine& mine) override { mine.forceValue *= 1.25f; }
};
