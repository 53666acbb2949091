#pragma once

#include <string>
#include <vector>

#include "breakables/breakable_size.h"
#include "breakables/targets.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Body;
class SpriteRenderer;
class Text;
enum class BodyType;

enum class BreakableType { NORMAL, QUESTIONMARK, CURRENCY, SNAKE, WALL };

// Marks the child that holds a target's ice overlay, which frost shows and hides.
class IceSprite : public Component {};

// A numbered ball: it slides in from a side, falls, and splits into two smaller ones when it is shot to pieces.
class Brekable : public Component, public IHitable, public IBouncable, public IMagnetic {
public:
    static constexpr float kMaxHealth = 3.062541e38f;

    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    BreakableType breakableType = BreakableType::NORMAL;
    std::string poolTag;  // the pool that it goes back to; empty: it is destroyed
    Ref<Text> healthText;
    Gradient healthColorGradient;              // over the share of health that is left
    Ref<SpriteRenderer> spriteRenderer;        // the outer ring
    Ref<SpriteRenderer> insideSpriteRenderer;  // the dark disc
    std::vector<Vec2> polygonColliderList;     // the outline that shatters

    Ref<Body> rb;
    float baseHealth = 0;
    float currentHealth = 0;
    float initialHorizontalSpeed = 0;
    float extraDamage = 0;
    bool velocityLock = false;       // never falls faster than a steady pace
    bool canTakeHitVelocity = true;  // false during the entry slide
    Signal<> OnDie;
    // Raised once when this life ends in any way, then cleared: whoever decorates a pooled ball undoes it here.
    Signal<> OnLifeEnded;

    // Begins a new life: full health, at rest. The rest was put back as the template had it when the last life ended.
    void Initiliaze(float health);
    void InitiliazeRigidbody(Vec2 velocity, bool lockVelocity);
    // Slides to the target, then rolls on towards the middle of the screen.
    void InitiliazeFromSpawner(float health, float horizontalSpeed, Vec3 targetPos);
    void InitiliazeFromPVPSpawner(float health, Vec3 targetPos, Vec2 velocity);

    void HitByPercent(float percent) override;
    float CurrentHealth() const override { return currentHealth; }
    float BaseHealth() const override { return baseHealth; }
    void Bounce(Vec3 velocity) override;
    bool MagneticLock() const override { return canTakeHitVelocity; }

    virtual void Die(Ref<SceneObject> sender);
    // Takes the ball out of play without a death: back to its pool, or destroyed if it has none.
    void Dispose();
    void SetColliderEnabled(bool enable);
    // A delayed call that is dropped if the ball has left play by then, even if its pool has handed it out again.
    Tween AfterInThisLife(float seconds, Action call);

protected:
    void OnCreated() override;
    void OnDisabled() override;

    // The hit rule that all kinds share. True if it killed the ball.
    bool TakeDamage(float damage, Ref<SceneObject> sender, bool critical = false);
    virtual void ShowHealth();
    // After a hit that the ball survives. A ball in a heavy fight takes several hits a frame, so its number and colour
    // are only marked as behind, and brought up to date once, before the frame is drawn.
    virtual void ShowHealthAfterHit() { healthBehind = true; }
    void ShowPendingHealth();
    void ShowHealthColor();

    void PlayDestroyEffects();  // also switches the collider off
    void Shatter(Ref<SceneObject> sender);
    void DisposeShortly();  // a dead ball lingers unseen for a moment, for the effects of the hit that killed it
    void SetDrawn(bool drawn);

private:
    // What a boss move or a skill may change on a pooled ball, as the template had it.
    struct AuthoredState {
        Vec3 scale;
        BodyType bodyType{};
        float gravityScale = 0;
        float linearDamping = 0;
        float angularDamping = 0;
        bool freezePosition = false;
        bool freezeRotation = false;
    };

    void FixedUpdate() override;
    void LateUpdate() override;

    void SortBySize();
    void RestoreAuthoredState();
    void BeginSlide(float health, float speed, Vec3 targetPos, Vec2 velocityAfter);
    Routine Slide(Vec3 targetPos, Vec2 velocityAfter);
    void Split();
    void SpawnChild(BreakableSizeType size, float side);

    AuthoredState authored;
    bool healthBehind = false;  // hit since its health was last shown
};
