#pragma once

#include "breakables/breakable_size.h"
#include "breakables/targets.h"
#include "engine/scene/component.h"

class FeedbackPlayer;
class SpriteRenderer;
class Text;

enum class CustomEnemyType { Triangle, Squid, Vertical, Egg };

// A hand-made enemy among a campaign level's balls. It is made from a template, not pooled, gives nothing, and is
// destroyed when it dies or its time is up. Its PolygonCollider is what bullets hit and what shatters.
class CustomEnemy : public Component, public IHitable {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::BIG;  // its sorting layer
    Ref<FeedbackPlayer> hitEffect;
    Ref<Text> healthText;
    Ref<SpriteRenderer> spriteRenderer;        // the outline
    Ref<SpriteRenderer> insideSpriteRenderer;  // the fill
    float baseHealth = 0;
    float currentHealth = 0;

    void SetHealth(float health);
    bool Hit(float damage, Ref<SceneObject> sender) override;
    void HitByPercent(float percent) override;
    float CurrentHealth() const override { return currentHealth; }
    float BaseHealth() const override { return baseHealth; }

protected:
    void OnStarted() override;
    virtual void Die(Ref<SceneObject> sender);
    // Its time is up: it goes without breaking.
    void Expire() { Object().Destroy(); }

    float currentLifeTime = 0;

private:
    void ShowHealth();
};

// Homes in on the plane until it has passed it.
class TriangleBreakable : public CustomEnemy {
public:
    float moveSpeed = 5;
    float turnSpeed = 180;  // degrees a second
    float lifeTime = 10;
    bool chasing = true;

private:
    void OnStarted() override;
    void Update() override;

    Ref<SceneObject> target;
};

// Sinks down the field and drops balls as it goes.
class SpaceSquid : public CustomEnemy {
public:
    float spawnRate = 1.5f;  // seconds between two balls
    float moveSpeed = 1;
    bool canSpawn = true;

    void Init();

private:
    void Update() override;
    void Die(Ref<SceneObject> sender) override;
    Routine DropRoutine();

    RoutineHandle dropping;
};

// One of a burst that dives straight down.
class VerticalCustomEnemy : public CustomEnemy {
public:
    float moveSpeed = 5;
    float lifeTime = 10;

private:
    void Update() override;
};

// Hangs where it appeared, shakes ever faster, and bursts into small balls unless it is shot first.
class EggCustomEnemy : public CustomEnemy {
public:
    int explodeCount = 6;
    float startAmplitude = 0.45f;
    float endAmplitude = 0.12f;
    float startFrequency = 3;
    float endFrequency = 15;

    void Explode();

private:
    void OnStarted() override;
    void Update() override;

    Vec3 restPosition;
    bool burst = false;
};
