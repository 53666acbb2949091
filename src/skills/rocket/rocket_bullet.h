#pragma once

#include "skills/skill_bullet.h"

// A homing rocket. It grows with the "Rocket" family, and reads that family's markers at every contact.
class RocketBullet : public SkillBullet {
public:
    static constexpr const char* kPoolTag = "Rocket";

    float turnSpeed = 30;  // degrees a second
    bool createLine = false;

    static float LaunchAngle();  // well out to a random side

    void Initiliaze(float newDamage, Ref<SceneObject> plane) override;
    void Hit(Collider& other) override;

private:
    void Update() override;
    void LayLine();

    Vec3 lastPoint;
    int rocketLevel = 0;
};

// One dash of the line that a rocket leaves. It lingers, fades, and goes back to its pool.
class RocketLine : public Component {
public:
    static constexpr const char* kPoolTag = "RocketLine";

private:
    void OnEnabled() override { Start(FadeAway()); }

    Routine FadeAway();
};
