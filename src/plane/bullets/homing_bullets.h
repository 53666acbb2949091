#pragma once

#include "engine/math/color.h"
#include "plane/bullets/bullet.h"

class ParticleSystem;

// A bullet that bends towards the nearest target.
class FollowBullet : public Bullet {
public:
    float turnSpeed = 30;  // degrees a second

protected:
    void Update() override;
};

// The short-lived homing lightning that a kill releases.
class ChainBullet : public FollowBullet {
public:
    std::vector<Ref<ParticleSystem>> particles;

    void Initiliaze(float newDamage, Ref<SceneObject> plane) override;
    void ChangeColors(Color newColor);

private:
    void Update() override;

    float currentLifeTime = 0;
};
