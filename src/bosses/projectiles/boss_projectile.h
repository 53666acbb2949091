#pragma once

#include <string>
#include <vector>

#include "breakables/breakable_size.h"
#include "breakables/targets.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Body;
class FeedbackPlayer;
class SpriteRenderer;
class Text;

// What bosses throw or hold for the player to shoot down: a health of its own, a number, and a shatter at its death.
// A death gives no coins, no experience and no event. Once well outside the field a projectile is taken away quietly.
class BossProjectile : public Component, public IHitable {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;  // its sprites sort on this size's layer
    std::string poolTag;  // the pool that it goes back to; empty: it is destroyed
    float baseHealth = 0;
    float currentHealth = 0;
    std::vector<Ref<Text>> healthTexts;
    std::vector<Ref<FeedbackPlayer>> hitEffects;
    std::vector<Ref<SceneObject>> cracks;  // hidden; shown one by one as the health goes
    Ref<SpriteRenderer> insideSprite;      // the last sprite of the object when left empty

    bool Hit(float damage, Ref<SceneObject> sender) override;
    void HitByPercent(float percent) override { Hit(baseHealth * percent, {}); }
    float CurrentHealth() const override { return currentHealth; }
    float BaseHealth() const override { return baseHealth; }

    // Back to the pool, or destroyed, without a death.
    void Dispose();

protected:
    void OnStarted() override;
    void LateUpdate() override;

    // Full health, and the crack threshold; the collider comes back for a pooled one.
    void FillHealth(float health);
    void ShowHealthSoon();  // the number reads the health when it is shown
    virtual void ShowHealth();
    virtual bool CanGetHit() const { return true; }
    virtual void OnBurst() {}      // in its death, before the shatter
    virtual void OnShattered() {}  // in its death, after the shatter
    virtual bool Parked() const;   // held by a boss: never taken away for being outside the field
    void Die(Ref<SceneObject> sender);
    void ScaleIn(Action whenIn = {});

private:
    void SortOnSizeLayer();
    void ShowCracks();

    float unlockCrackThreshold = 0;
    bool dying = false;
};

// Held by a ring, an arm or a row, then thrown. It takes hits once it has scaled in.
class BossDummyBrekable : public BossProjectile {
public:
    Gradient healthColorGradient;
    Ref<SpriteRenderer> ring;  // takes the colour of the health
    Ref<Body> rb;

    void SetHealth(float health);
    void Init();
    // At `velocity`, under the light gravity of a thrown dummy; detached, it no longer goes with its holder.
    void Throw(Vec2 velocity, bool detach = true);
    bool Held() const { return !thrown; }

private:
    void OnCreated() override;
    void OnStarted() override;
    bool CanGetHit() const override { return canGetHit; }
    void ShowHealth() override;
    bool Parked() const override { return Held(); }

    bool canGetHit = false;
    bool thrown = false;
};

// A spinning obstacle of the laser moves, hittable at once.
class LaserBrekableProjectile : public BossProjectile {
public:
    Ref<Body> rb;
    bool turn = false;
    Ref<SceneObject> rotationTarget;  // what spins; the object itself when empty

    void SetHealth(float health);

private:
    void OnCreated() override;
    void OnStarted() override;
    void FixedUpdate() override;
};

// Flies to a marked point and bursts into balls there; shot down on its way, it bursts into nothing.
class BossBombBreakable : public BossProjectile {
public:
    static constexpr const char* kDangerZoneTag = "DangerZoneArea";

    BreakableSizeType bombSizeTypes = BreakableSizeType::SMALL;
    float splitPower = 3;
    float movementSpeed = 3;
    int splitCount = 6;

    void ThrowBomb(float health, Vec3 targetPosition, int splitAmount);

private:
    void Update() override;
    void OnBurst() override;
    void Burst();

    Vec3 targetPos;
    bool movementFlag = false;
    Ref<SceneObject> dangerZoneArea;
};

// Lobbed at the plane; shot down, it bursts into small balls.
class BossPomegranateBrekable : public BossProjectile, public IBouncable {
public:
    float splitPower = 3;
    int splitCount = 6;
    Ref<Body> rb;

    void SetHealth(float health);
    void Initiliaze(float splitPowerMultiplier, BreakableSizeType breakableSizeType, int splitCount);
    void Bounce(Vec3 velocity) override;

private:
    void OnCreated() override;
    void OnBurst() override;
};

// Balls in a ring: `count` of them, the first along +x, with the health of a ball of the level at this moment in the
// campaign and twice the player's damage a second elsewhere.
void BurstIntoBalls(Vec3 center, BreakableSizeType size, int count, float speed, float health);
