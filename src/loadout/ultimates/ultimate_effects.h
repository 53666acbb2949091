#pragma once

#include "loadout/ultimates/ultimate.h"
#include "skills/plane_effect.h"

class PlaneStatController;

// The three ultimates. The manager adds the equipped one to the plane at the start of a run, and catching the pickup
// fires it. Their numbers follow the level of the equipped ultimate.

// A beam straight up from the plane that burns everything on its line.
class LaserUltimate : public PlaneEffect, public IUltimate {
public:
    float damageAmount = 0;  // times the plane's damage, a second
    float duration = 0;
    Ref<SceneObject> ultimateLaserClone;

    void Use() override;

private:
    void OnStarted() override;
    void StopLaserUltimate();
    Routine StopAfter(float seconds);

    RoutineHandle timedStop;
};

// A few seconds of more damage, faster fire and more projectiles.
class MadKingUltimate : public PlaneEffect, public IUltimate {
public:
    float damageIncreaseAmount = 0;
    float fireRateIncreaseAmount = 0;
    float duration = 0;
    float projectileIncreaseAmount = 0;
    bool madKingActive = false;

    void Use() override;

private:
    void OnStarted() override;
    void StopMadKing();
    Routine StopAfter(float seconds);
};

// A swarm of homing rockets from beyond the lower side edges.
class SatteliteUltimate : public PlaneEffect, public IUltimate {
public:
    float damageIncreaseAmount = 0;  // times the plane's damage, a rocket
    float rocketCount = 0;

    void Use() override;

private:
    void OnStarted() override;
    Routine RocketRoutine();
};

// Where a satellite rocket comes in: just beyond a side edge, in the lower half of the screen.
Vec3 RocketStartPoint();
