#pragma once

#include "skills/plane_skill.h"
#include "skills/skill_bullet.h"

class TrailRenderer;

// A meteor with every sixth volley, and with the rain marker a row of seven from below every fiftieth.
class MeteorBall : public PlaneSkill {
public:
    float damageMultiplier = 0.75f;
    std::vector<Vec3> rainPositions;

private:
    void OnStarted() override;
    void CountVolley();
    void ShootMeteor(Vec3 from);
    Routine SecondMeteor();
    void Rain();

    int currentShootCount = 0;
    int meteorRainShootCount = 0;
};

// These only mark the plane; MeteorBall looks for the first three.
class DoubleMeteor : public PlaneEffect {};   // another meteor just after
class MeteorRain : public PlaneEffect {};     // the rain
class HotMeteor : public PlaneEffect {};      // hotter meteors
class BiggerMeteors : public PlaneEffect {};  // its card's stats do the work

// Crashes into the first ball it meets, and hurts everything around it.
class MeteorBullet : public SkillBullet {
public:
    static constexpr const char* kPoolTag = "Meteor";

    Ref<TrailRenderer> trailRenderer;  // it clears itself when the meteor goes back to its pool

    void Hit(Collider& other) override;
};
