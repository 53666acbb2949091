#pragma once

#include "skills/plane_skill.h"

// A fan of five mini bullets every second, whether the guns fire or not.
class ApocalypseBarrage : public TimedSkill {
public:
    ApocalypseBarrage() : TimedSkill(1) {}

private:
    void Fire() override;
};

// A full ring of ten mini bullets every second, turned at random, whichever way the plane faces.
class FanFire : public TimedSkill {
public:
    FanFire() : TimedSkill(1) {}

private:
    void Fire() override;
};

// A homing mini bullet out to one side with every volley.
class TargetFire : public VolleySkill {
public:
    TargetFire() : VolleySkill(1) {}

private:
    void Fire() override;
};
