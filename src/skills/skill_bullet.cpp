/*
 * Moves a bullet and ends its flight by age.
 */
#include "skills/skill_bullet.h"

namespace {
constexpr float kLifeTime = 5;
}

void SkillBullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    Bullet::Initiliaze(newDamage, plane);
    // A pooled bullet still holds the age of its last flight.
    currentLifeTime = 0;
}

void SkillBullet::Update() {
    MoveBullet();
    currentLifeTime += Time::Delta();
    if (currentLifeTime >= kLifeTime) ReturnToPool();
}
