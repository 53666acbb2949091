#pragma once

#include "plane/bullets/bullet_effect.h"
#include "skills/skill_bullet.h"

// A heavy bomb. Its hits grow with the cluster family's markers, and each hit may send another from the plane.
class ClusterBullet : public SkillBullet {
public:
    static constexpr const char* kPoolTag = "Cluster";

    bool miniCluster = false;  // thrown out by an explosion, and so explodes no more

    void Initiliaze(float newDamage, Ref<SceneObject> plane) override;
    void Hit(Collider& other) override;
};

// A bomb carrying this bursts into three smaller ones at every hit, each with half its damage.
class ClusterExplosion : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};
