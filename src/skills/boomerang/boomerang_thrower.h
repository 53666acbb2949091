#pragma once

#include "engine/math/color.h"
#include "skills/plane_skill.h"

class SpriteRenderer;

// A boomerang with every fifteenth volley. Its markers make every throw stronger than the last.
class BoomerangThrower : public VolleySkill {
public:
    float damageMultiplier = 0.5f;

    BoomerangThrower() : VolleySkill(15) {}

    void CatchBoomerang();

private:
    void Fire() override;
    Routine SecondThrow();
    void Throw();
};

// These only mark the plane; BoomerangThrower looks for them.
class Biggerangs : public PlaneEffect {};     // bigger boomerangs
class Damagerangs : public PlaneEffect {};    // each throw hits harder than the last
class ExpertThrower : public PlaneEffect {};  // a second boomerang, and harder ones
class Pusherang : public PlaneEffect {};      // a caught boomerang may fly again

// Flies out to a point ahead of the plane and back to where the plane was, hitting each ball once.
class Boomerang : public Component {
public:
    static constexpr const char* kPoolTag = "Boomerang";

    float damage = 0;
    float targetHeight = 4;
    float boomerangForwardSpeed = 6;
    float boomerangBackwardSpeed = 7;
    Template bulletHitParticle;
    Ref<SpriteRenderer> outlineRenderer;
    Ref<SpriteRenderer> insideRenderer;

    void Initiliaze(float newDamage, Ref<SceneObject> plane);
    void SetColor(Color outsideColor, Color insideColor);
    void InitScale(float amount) { Object().SetLocalScale(amount); }

private:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    void Remove();

    bool backward = false;
    Vec3 forwardDirection;
    Vec3 planeControllerStartPos;
    Vec3 moveDir;
    Ref<SceneObject> planeController;
    Ref<BoomerangThrower> boomerangThrower;
    std::vector<Ref<Collider>> hitcolliders;
};
