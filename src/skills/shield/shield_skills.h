#pragma once

#include "plane/stats/plane_stat_controller.h"
#include "skills/plane_skill.h"

class ShieldController;

// Switches the plane's recharging shield on, and sets how long it takes to come back after a break. The one taken
// last decides.
class ShieldRecharge : public PlaneSkill {
protected:
    ShieldRecharge(float threshold, float timer) : activeThreshold(threshold), startTimer(timer) {}
    void OnStarted() override;

private:
    float activeThreshold;
    float startTimer;
};

class HolyShield : public ShieldRecharge {
public:
    HolyShield() : ShieldRecharge(60, 58) {}
};

class StalwartShield : public ShieldRecharge {
public:
    StalwartShield() : ShieldRecharge(45, 42) {}
};

// Stat ratios that hold while the shield is up.
class ShieldBonus {
public:
    void Follow(PlaneSkill& owner, ShieldController& shield, PlaneStatController& stats, float ratio);
    void Leave(PlaneSkill& owner);

private:
    void Apply(bool shieldUp);

    Ref<ShieldController> shieldController;
    Ref<PlaneStatController> planeStatController;
    std::vector<PlaneStatController::Ratio> tempStatIncreaseRatios;
};

// More damage and fire rate while the shield is up.
class DivineBlessing : public PlaneSkill {
public:
    void DestroyDivineBlessing();

private:
    void OnCreated() override;

    ShieldBonus bonus;
};

// The fastest shield, with a bigger bonus while it is up. It takes the place of DivineBlessing.
class CelestialAegis : public ShieldRecharge {
public:
    CelestialAegis() : ShieldRecharge(30, 28) {}

private:
    void OnStarted() override;

    ShieldBonus bonus;
};

// A rocket every second while the shield is up.
class DivineWrath : public PlaneSkill {
private:
    void Update() override;

    float timer = 0;
};
