#pragma once

#include "plane/bullets/bullet_effect.h"

// Turns the bullet towards the nearest ball that it has not hit yet, once.
class BulletBounceEffect : public BulletEffect {
public:
    int SortingOrder() const override { return 0; }
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};

// Lets the bullet through one ball.
class BulletPiercingEffect : public BulletEffect {
public:
    int SortingOrder() const override { return 1; }
    void Execute(SceneObject&, bool, Ref<SceneObject>) override { Remove(); }
};

// Lets the bullet through every ball.
class BulletInfinitePiercingEffect : public BulletEffect {
public:
    int SortingOrder() const override { return 1; }
    void Execute(SceneObject&, bool, Ref<SceneObject>) override {}
};

// Ends the flight. Every projectile template carries one, with the tag of its pool.
class BulletDestroyEffect : public BulletEffect {
public:
    std::string effectTag;  // empty: "Bullet"

    bool DestroyWhenOriginDestroy() const override { return false; }
    int SortingOrder() const override { return 2; }
    void Execute(SceneObject&, bool, Ref<SceneObject>) override { ReturnToPool(); }
    void ReturnToPool();
};

// A kill may release homing lightning.
class BulletChainEffect : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};

// A kill bursts into three splinters.
class BulletSplintEffect : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};

// A kill splits the bullet in two.
class ModuleBulletSplitEffect : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};

// A hit may freeze the ball.
class FrostStrike : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};

// A hit may destroy an ordinary ball outright.
class InstaKillEffect : public BulletEffect {
public:
    void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) override;
};
