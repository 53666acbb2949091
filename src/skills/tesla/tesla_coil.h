#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"
#include "skills/tesla/electric_arc_renderer.h"

class ParticleSystem;

// Every twelve seconds a coil flies up into the area and, for four seconds, arcs to the nearest balls and burns them.
class TeslaCoil : public CycleSkill {
public:
    float lifeTime = 4;
    float radius = 2;
    float maxHitCount = 3;
    float cooldown = 12;
    float damageMultiplier = 1;
    bool gravityDirectionPositive = true;   // in the duel: whether the plane faces up
    bool gravitySeparateDirection = false;  // in the duel, each coil burns its own half's balls

private:
    void OnCreated() override;
    Routine Cycle() override;
    void SpawnCoil();
};

// A coil in the field, which draws one arc to each ball that it burns.
class TeslaCoilBullet : public Component {
public:
    static constexpr const char* kPoolTag = "TeslaCoilBullet";
    static constexpr float damageStep = 0.2f;

    Template electricArcRendererPrefab;
    std::vector<Ref<ElectricArcRenderer>> electricArcs;
    std::vector<Ref<ParticleSystem>> particles;
    Color lineColor = kWhite;

    void Initiliaze(float newDamagePerSecond, float newLifeTime, float newMaxHitCount, float newRadius,
                    bool separateDirection, bool directionPositive);
    void ChangeColors(Color newColor);

private:
    Routine Burn();
    void FindTargets();
    void MatchArcs();
    void ClearArcs();

    float lifeTime = 0;
    float radius = 0;
    float maxHitCount = 0;
    float damagePerSecond = 0;
    bool gravityDirectionPositive = true;
    bool gravitySeparateDirection = false;
    std::vector<Ref<SceneObject>> targets;
    std::vector<Ref<Collider>> found;
};

// Upgrades of TeslaCoil.
class ExtraTarget : public SkillUpgrade<TeslaCoil> {
    void Upgrade(TeslaCoil& coil) override {
        coil.maxHitCount += 1;
        coil.radius *= 1.25f;
    }
};
class LongerCharge : public SkillUpgrade<TeslaCoil> {
    void Upgrade(TeslaCoil& coil) override { coil.lifeTime += 3; }
};
class TeslaCoilOv : public SkillUpgrade<TeslaCoil> {
    void Upgrade(TeslaCoil& coil) override {
        coil.maxHitCount += 3;
        coil.cooldown -= 2;
    }
};
class TeslaCoilPowerBoost : public SkillUpgrade<TeslaCoil> {
    void Upgrade(TeslaCoil& coil) override {
        coil.damageMultiplier += 0.5f;
        coil.radius *= 1.25f;
    }
};
