#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"

class SpriteRenderer;

// Every fifteenth volley a ball of light ricochets through the area, through every ball on its path.
class BouncingBall : public PlaneSkill {
public:
    static constexpr float maxTimeInterval = 0.5f;  // the shortest time between two shots

    int targetShootCount = 15;
    int projectileCount = 1;
    float damageAmount = 0.75f;
    float targetScale = 0.5f;

    void Shot(int count);

private:
    void OnStarted() override;
    void CountVolley();
    void Throw(Vec3 direction, Color color);

    int currentShootCount = 0;
    float lastTimeShoot = -1e9f;
};

// These only mark the plane; each damaging hit of a BallBullet looks for it.
class ChainBall : public PlaneEffect {};

// The ricocheting ball. Its path is worked out once, from wall to wall, when it is thrown.
class BallBullet : public Component {
public:
    float defaultSpeed = 7;
    float radius = 0.5f;
    LayerMask collisionLayer;
    std::string objectTag = "BallBullet";
    Template bulletHitParticle;
    Ref<SpriteRenderer> spriteRenderer;

    void Initialize(Vec2 direction, float newTargetScale, float newDamage, Ref<SceneObject> plane,
                    float speedMultiplier);
    void SetColor(Color color);
    virtual void Hit(Collider& other);
    virtual void HitDamage(Collider& other);

    const std::vector<Vec3>& Path() const { return path; }

private:
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    void PlanPath();
    Routine FollowPath();
    void ReturnToPool();

    Vec2 direction;
    float targetScale = 0;
    float damage = 0;
    float speed = 0;
    std::vector<Ref<Collider>> hitcolliders;
    std::vector<Vec3> path;
    Ref<SceneObject> planeTransform;
};

// Upgrades of BouncingBall.
class BallAmplifier : public SkillUpgrade<BouncingBall> {
    void Upgrade(BouncingBall& ball) override {
        ball.targetScale *= 1.25f;
        ball.damageAmount = 1;
    }
};
class BallStorm : public SkillUpgrade<BouncingBall> {
    void Upgrade(BouncingBall& ball) override;
};
class RapidBallLauncher : public SkillUpgrade<BouncingBall> {
    void Upgrade(BouncingBall& ball) override {
        ball.targetShootCount = 10;
        ball.damageAmount = 1.5f;
    }
};
