#pragma once

#include "plane/bullets/bullet.h"
#include "skills/plane_skill.h"

// Three ice shards with every fourth volley. They only glitter: the frost strike on the bullets does the freezing.
class IceShard : public VolleySkill {
public:
    IceShard() : VolleySkill(4) {}

private:
    void Fire() override;
};

// Flies through every ball, sparkling at each, and hurts none.
class IceBullet : public Bullet {
public:
    static constexpr const char* kPoolTag = "IceBullet";

    float turnSpeed = 30;  // kept for the template; a shard flies straight
    Ref<SceneObject> target;

    void HitDamage(Collider&) override {}
};
