#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class BossDummyBrekable;

// Sets of dummies that a boss holds around itself: they scale in one after another, a countdown runs, and they are
// thrown one at a time; some seconds after the last throw the next set comes. Only the pending next set answers to
// Kill: the boss's death ends the rest. The members differ in where the set is held and how it is thrown.
class BossHeldSet : public Component, public IBossBehaviour {
public:
    Template bossDummyBrekablePrefab;  // carries a BossDummyBrekable
    int shieldCount = 6;
    float radius = 1.6f;
    float rotationDuration = 3;  // from a ready set to the first throw; nudged at each placement
    float firePower = 4;
    float shieldsHealthMultiplier = 1;

    void Initiliaze() override;
    void Kill() override;
    void RecalculateHealth(float multiplier);

protected:
    struct Cadence {
        float scaleInInterval;
        float betweenThrows;
        float nextSetAfter;
        bool countsWhilePlacing;  // the countdown runs while the set scales in
    };

    virtual Cadence Timing() const = 0;
    // Places one dummy of the set, not yet grown.
    virtual Ref<BossDummyBrekable> PlaceDummy(int index) = 0;
    virtual void ThrowDummy(BossDummyBrekable& dummy) = 0;
    virtual void AfterThrow() {}
    virtual bool ThrowsWhenReady() const { return true; }
    // The next set, and how it is kept from Kill.
    virtual void ScheduleNextSet(float seconds);

    void PlaceBreakablesAroundBoss();
    Ref<BossDummyBrekable> HoldDummy(Vec3 position, Ref<SceneObject> holder);
    Vec2 AtThePlane(Vec3 from, bool flat) const;

    std::vector<Ref<BossDummyBrekable>> spawnedBossDummyBrekables;
    bool fireFlag = true;  // holds the countdown
    float levelBaseHealth = 0;
    Tween fireRepeatTween;

private:
    void Update() override;
    Routine PlaceBreakablesAroundCenter();
    Routine Fire();

    float rotationTimer = 0;
};

// A ring below and around the boss that turns like a revolver's cylinder after every shot, aimed at the plane.
class BossRevolver : public BossHeldSet {
public:
    Ref<SceneObject> rotationParent;

protected:
    Cadence Timing() const override { return {0.5f, 1, 5, false}; }
    Ref<BossDummyBrekable> PlaceDummy(int index) override;
    void ThrowDummy(BossDummyBrekable& dummy) override;
    void AfterThrow() override;
};

// The revolver's ring, held for the whole fight.
class BossBreakableCircle : public BossRevolver {
protected:
    bool ThrowsWhenReady() const override { return false; }
};

// An orbiting ring, thrown outward in a volley.
class BossShieldBreakable : public BossHeldSet {
public:
    float rotationSpeed = 60;

    BossShieldBreakable() { fireFlag = false; }
    void ReCalculateLevelBaseHealth(float multiplier) { RecalculateHealth(multiplier); }

protected:
    Cadence Timing() const override { return {0.035f, 0.02f, 5, true}; }
    Ref<BossDummyBrekable> PlaceDummy(int index) override;
    void ThrowDummy(BossDummyBrekable& dummy) override;

private:
    void LateUpdate() override;
};

// A row across the field, thrown at the plane one by one. Its dummies are nobody's: they outlast the boss.
class BossDownLabyrent : public BossHeldSet {
public:
    BossDownLabyrent() { fireFlag = false; }
    void ReCalculateLevelBaseHealth(float multiplier) { RecalculateHealth(multiplier); }

protected:
    Cadence Timing() const override { return {0.035f, 1, 5, true}; }
    Ref<BossDummyBrekable> PlaceDummy(int index) override;
    void ThrowDummy(BossDummyBrekable& dummy) override;

private:
    void OnStarted() override;

    float leftX = 0, rightX = 0, middleCenterY = 0;
};

// A dummy at each of its points, thrown at the plane. Its next set cannot be cancelled.
class BossMultipleProjectThrower : public BossHeldSet {
public:
    std::vector<Ref<SceneObject>> spawningPoses;

    BossMultipleProjectThrower() { fireFlag = false; }
    void Kill() override {}  // its next set is not kept, and the boss's own tweens are not its to stop

protected:
    Cadence Timing() const override { return {0.035f, 0.5f, 4, true}; }
    Ref<BossDummyBrekable> PlaceDummy(int index) override;
    void ThrowDummy(BossDummyBrekable& dummy) override;
    void ScheduleNextSet(float seconds) override;

private:
    void OnCreated() override;
};
