#pragma once

#include "skills/plane_skill.h"

class ForceField;

// A field around the plane, on for ten seconds in every twenty-five, that pushes balls away and with its upgrades
// hurts what is inside.
class MagneticPulse : public CycleSkill {
public:
    static constexpr float timeStepIncrease = 0.25f;  // seconds between two damage ticks
    static constexpr const char* kPoolTag = "ForceFieldOut";

    float radius = 1.75f;
    float force = 150;
    float lifeTime = 10;
    float damageAmount = 0.25f;
    float cooldown = 15;
    bool damageEnabled = false;
    bool firstTimeDamageEnabled = false;
    std::vector<Ref<SceneObject>> colliderList;         // inside now
    std::vector<Ref<SceneObject>> allTimeColliderList;  // entered during this cycle

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine Cycle() override;
    Routine GoOn(float left) override;
    Routine KeepOn();
    void SwitchOn();
    void Listen();
    void SwitchOff();
    void DropGone();
    void OnEnter(Ref<SceneObject> breakable);
    void OnExit(Ref<SceneObject> breakable);

    Ref<SceneObject> field;
    float timer = 0;  // of the field's time on in this cycle
    float damageStep = 0;
};

// Upgrades of MagneticPulse. They reach the field at its next cycle.
class ExtendedZone : public SkillUpgrade<MagneticPulse> {
    void Upgrade(MagneticPulse& pulse) override {
        pulse.radius *= 1.25f;
        pulse.lifeTime += 4;
    }
};
class HarmfullField : public SkillUpgrade<MagneticPulse> {
    void Upgrade(MagneticPulse& pulse) override { pulse.damageEnabled = true; }
};
class MagneticShockwave : public SkillUpgrade<MagneticPulse> {
    void Upgrade(MagneticPulse& pulse) override {
        pulse.lifeTime += 2;
        pulse.force *= 1.2f;
        pulse.firstTimeDamageEnabled = true;
    }
};
class PowerSurge : public SkillUpgrade<MagneticPulse> {
    void Upgrade(MagneticPulse& pulse) override { pulse.force *= 1.5f; }
};
