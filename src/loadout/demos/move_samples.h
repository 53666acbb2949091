#pragma once

#include <memory>

#include "loadout/abilities/barrier_ability.h"
#include "loadout/demos/plane_attack_sample.h"

class AbilitySO;
class Image;
class SpriteRenderer;

// The demonstrations of the abilities and ultimates: copies that run by themselves on a demonstration's plane, with
// numbers of their own instead of the player's levels and stats.

// Charges its gauge, then plays its effect, over and over.
class AbilitySample : public Component {
public:
    float firstDelay = 1;
    float cooldown = 3;
    Ref<Image> fillImage;
    Ref<Image> abilityShowImage;  // flashed at each use
    Ref<PlaneAttackSample> demoPlane;

protected:
    virtual Routine Play() = 0;
    virtual bool RaisesHealth() const { return true; }

private:
    void OnCreated() override;
    Routine Cycle();
};

class GhostAbilitySample : public AbilitySample {
public:
    Ref<SpriteRenderer> planeRenderer;
    float lifeTime = 2;

protected:
    Routine Play() override;
};

class BarrierAbilitySample : public AbilitySample {
public:
    Template barrierPrefab;  // carries a BarrierSample

protected:
    Routine Play() override;
};

class AsistantPlaneAbilitySample : public AbilitySample {
public:
    Template asistantPlanePrefab;  // carries an AsistantPlaneSample

protected:
    Routine Play() override;
};

class ShockWaveAbilitySample : public AbilitySample {
protected:
    Routine Play() override;
    bool RaisesHealth() const override { return false; }
};

// The barrier of the demonstration: it counts down at once and knows no plane.
class BarrierSample : public Barrier {
private:
    void OnCreated() override { initiliazed = true; }
};

// The wingman of the demonstration.
class AsistantPlaneSample : public Component {
public:
    float damage = 2;
    float bulletSpeedMultiplier = 1;
    float bulletSizeMultiplier = 1;
    float asistantDuration = 4;
    Ref<SceneObject> projectilePoint;
    std::shared_ptr<AbilitySO> myAbilitySO;

private:
    void OnStarted() override;
    void Update() override;
    Routine FireRoutine();
};

// Drops an ultimate pickup onto the demonstration's plane now and then.
class UltimateSpawnSample : public Component {
public:
    float spawnTime = 4;
    Template ultimateObject;
    float firstDelay = 0.5f;

private:
    void OnCreated() override;
    Routine SpawnRoutine();
};

// What the ultimates' demonstrations share: they answer the plane's catch.
class UltimateSample : public Component {
public:
    Ref<Image> takeEffectImage;
    Ref<PlaneAttackSample> demoPlane;

protected:
    virtual void Use() = 0;

private:
    void OnCreated() override;
};

class LaserUltimateSample : public UltimateSample {
public:
    float damage = 4;
    float lifeTime = 2.5f;

protected:
    void Use() override;

private:
    void OnDisabled() override;
    void ReturnBeam();

    Ref<SceneObject> beam;
};

class MadKingUltimateSample : public UltimateSample {
public:
    float multiplier = 2;
    float lifeTime = 2.5f;

protected:
    void Use() override;
};

class SattetileUltimateSample : public UltimateSample {
public:
    float damage = 6;
    float rocketCount = 12;

protected:
    void Use() override;

private:
    void OnDisabled() override;
    Routine RocketRoutine();

    // A rocket asks its sender about skills at every hit, so none may fly on without it.
    std::vector<std::pair<Ref<SceneObject>, int>> rockets;  // with the life that they were sent in
};

// Fades an image in and out, as a demonstration's flash.
void FlashImage(Ref<Image> image);
