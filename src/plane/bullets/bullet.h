#pragma once

#include <span>

#include "engine/scene/component.h"

// Whether a list of hits holds this very collider.
bool IsAmong(const std::vector<Ref<Collider>>& colliders, const Collider& collider);

// A pooled projectile. It flies along its own up direction, hits each breakable once, and leaves it to its
// BulletEffects to say what happens next.
class Bullet : public Component {
public:
    std::vector<Ref<Collider>> hitcolliders;  // those hit in this flight
    float damage = 0;
    float bulletSpeed = 0;
    float baseBulletSpeed = 0;
    Template bulletHitParticle;
    float changeMultilier = 1;  // this bullet's share of its volley
    bool isBulletRocket = false;
    bool overrideOutOfScene = false;  // flies on beyond the range limit, for this flight
    Ref<SceneObject> planeTransform;  // the plane that fired it

    // Takes a projectile from its pool and initialises it, with exactly these effects for this flight, in this order.
    static Bullet& Launch(std::string_view poolTag, Vec3 position, Quat rotation, float damage, Ref<SceneObject> plane,
                          std::span<const ComponentType> effects = {});

    virtual void Initiliaze(float newDamage, Ref<SceneObject> plane);
    virtual void Hit(Collider& other);
    virtual void HitDamage(Collider& other);
    virtual void MoveBullet();

    void AoeHit(Collider& struck, float radius);
    void DoEffects(SceneObject& hitObject, bool isDead);

    Ref<SceneObject> FindClosestTarget() const;
    void RotateTowardsTarget(float turnSpeed, Ref<SceneObject> target);

    bool HasHit(Collider& collider) const;
    void IgnoreLastHitOf(const Bullet& parent);  // so that a fragment does not hit the ball that it came from
    void ReturnToPool();

protected:
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    void OnDisabled() override;
    void Update() override { MoveBullet(); }

    // Counts and remembers a hit, with its spark. False if this flight has hit that collider before.
    bool RecordHit(Collider& other);
    void TakeEffects(std::span<const ComponentType> effects);
    void SpawnHitParticle() const;
    void ApplyDamageCutOff();  // nothing is hurt far above the screen
    bool IsOutOfRange() const;
};
