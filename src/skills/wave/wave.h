#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"
#include "skills/skill_bullet.h"

class SpriteRenderer;

// A wide wave with every eighth volley. It pushes and hurts every ball it crosses.
class Wave : public VolleySkill {
public:
    float damageMultiplier = 0.5f;
    float scaleMultiplier = 1;

    Wave() : VolleySkill(8) {}

private:
    void Fire() override;
    Routine SecondWave();
    void SendWave();
};

// These only mark the plane; Wave looks for them at every wave.
class DoubleWaves : public PlaneEffect {};  // a second wave just after
class WavingMore : public PlaneEffect {};   // harder waves
class PushingMore : public PlaneEffect {};  // a harder push
class BiggerWaves : public PlaneEffect {};  // wider waves

// Flies on through the balls, pushing each once, until it leaves the field.
class WaveBullet : public SkillBullet {
public:
    static constexpr const char* kPoolTag = "Wave";

    float pushForce = 1;
    Ref<SpriteRenderer> insideRenderer;
    Ref<SpriteRenderer> outsideRenderer;

    void Hit(Collider& other) override;
    void SetColor(Color color1, Color color2);
    void InitScale(float amount);
    void InitPushingForce(float amount) { pushForce = amount; }

private:
    void OnDisabled() override;  // its removal: the next flight grows from nothing
};
