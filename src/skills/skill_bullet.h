#pragma once

#include "plane/bullets/bullet.h"

// A skill's projectile that goes back to its pool after five seconds, wherever it is by then.
class SkillBullet : public Bullet {
public:
    void Initiliaze(float newDamage, Ref<SceneObject> plane) override;

protected:
    void Update() override;

private:
    float currentLifeTime = 0;
};
