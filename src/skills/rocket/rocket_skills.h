#pragma once

#include "skills/plane_skill.h"

class MissileDroneVisual;

// Throws a rocket out to one side with every sixth volley.
class MissleBarrage : public VolleySkill {
public:
    MissleBarrage() : VolleySkill(6) {}

private:
    void Fire() override;
};

// A wingman that fires a rocket to each side every two seconds.
class MissileDrone : public TimedSkill {
public:
    MissileDrone() : TimedSkill(2) {}

private:
    void OnStarted() override;
    void Fire() override;

    Ref<MissileDroneVisual> missileDroneVisual;
};

// These only mark the plane; every RocketBullet of it looks for them.
class DoubleTap : public PlaneEffect {};         // a hit may launch another rocket
class MissileMastery : public PlaneEffect {};    // a quarter more damage
class MissileOverdrive : public PlaneEffect {};  // half as much again
