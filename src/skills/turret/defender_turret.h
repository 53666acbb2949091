#pragma once

#include "plane/bullets/bullet.h"
#include "skills/plane_skill.h"

class PlaneGameplayArea;
class Turret;

// Turrets on the plane's own edge of its area, which aim at the nearest target and fire on their own clock.
class DefenderTurret : public PlaneSkill {
public:
    int turretCount = 1;
    float damageMultiplier = 0.25f;
    float fireRate = 0.75f;  // seconds between two shots of one turret
    std::vector<Ref<Turret>> turrets;

    float TurretDamage() const { return Damage(damageMultiplier); }
    void SpawnTurret();
    void LayOut();

private:
    void OnStarted() override;

    Ref<PlaneGameplayArea> gameplayArea;
};

// One turret in the field. It stops when the run ends.
class Turret : public Component {
public:
    static constexpr const char* kPoolTag = "Turret";

    Ref<SceneObject> firePoint;
    Ref<SceneObject> rotatingVisual;
    Ref<DefenderTurret> defenderTurret;
    Ref<SceneObject> target;
    bool isActive = true;

private:
    void OnEnabled() override;
    void Update() override;
    Ref<SceneObject> FindTarget() const;
    void Fire();

    float fireTimer = 0;
};

// A turret's shot: it flies straight and hits like a bullet.
class TurretBullet : public Bullet {
public:
    static constexpr const char* kPoolTag = "TurretBullet";
};

// Upgrades of DefenderTurret.
class LotOfTurret : public SkillUpgrade<DefenderTurret> {
    void Upgrade(DefenderTurret& turret) override;
};
class PowerfulTurret : public SkillUpgrade<DefenderTurret> {
    void Upgrade(DefenderTurret& turret) override { turret.damageMultiplier = 0.75f; }
};
class StrongerTurret : public SkillUpgrade<DefenderTurret> {
    void Upgrade(DefenderTurret& turret) override { turret.fireRate = 0.5f; }
};
class TurretOverload : public SkillUpgrade<DefenderTurret> {
    void Upgrade(DefenderTurret& turret) override {
        turret.fireRate = 0.3f;
        turret.damageMultiplier = 1;
    }
};
