#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component_type.h"
#include "loadout/drones/curve_laser_drone.h"
#include "loadout/drones/electricity_drone.h"
#include "loadout/drones/saw_blade_drone.h"
#include "loadout/drones/shield_drone.h"

// Forward declarations are enough, because both types appear below only inside Ref.
class LineRenderer;
class ParticleSystem;

// The demonstrations of the drones: each does what its kind does, on its own, with numbers of its own.

class ShotgunDroneSample : public Component {
public:
    int bulletCount = 3;
    float forceValue = 2.5f;
    float spawnRate = 2;
    float firstDelay = 0.5f;
    float damage = 2;
    Ref<SceneObject> firePoint;

private:
    // The only hook this class overrides, so whatever it does has to be set going from here.
    void OnCreated() override;
};

class SniperDroneSample : public Component {
public:
    float damage = 8;
    float fireRate = 2;
    int bulletCount = 1;
    float firstDelay = 1;
    Ref<SceneObject> firePoint;
    // Empty means that no component type was chosen, so test it before reading it.
    std::optional<ComponentType> infinitePiercingBulletEffect;

private:
    void OnCreated() override;
};

class SawBladeDroneSample : public Component {
public:
    float damage = 6;
    float cooldown = 5;
    float lifeTime = 6;
    float sizeMultiplier = 1;
    float firstDelay = 1;
    float idleRotateSpeed = 360;
    float activeRotateSpeed = 720;
    std::vector<Ref<SceneObject>> targetPoints;
    Ref<SceneObject> sawBladeTransform;
    Ref<SceneObject> sawBladeVisualTransform;
    Ref<ParticleSystem> vortexParticle;

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine Loop();
    void ActivateSawBlade();
    void DeactivateSawBlade();

    SawBlade blade;
    int currentTargetIndex = 0;
    bool isActive = false;
};

class ShieldDroneSample : public Component {
public:
    float shieldAngle = 90;
    float shieldRotateSpeed = 150;
    float lifeTime = 5;
    float cooldown = 5;
    float damageMultiplier = 0.15f;
    Ref<SceneObject> targetPlane;  // what the arc circles; the demonstration itself when empty
    Ref<LaserCurveController> laserCurveController;
    Ref<SceneObject> leftShieldPoint;
    Ref<SceneObject> rightShieldPoint;

private:
    void OnStarted() override;
    Routine Loop();

    bool isActive = false;
};

class CurveLaserDroneSample : public Component {
public:
    static constexpr float damageTimeStep = 0.4f;

    float damageOverTime = 2;
    float coolDown = 2;
    float lifeTime = 2;
    float smoothTime = 0.15f;
    // A fixed number, where CurveLaserDrone reads 3 to 7 from its level table.
    int targetcount = 3;
    Ref<ParticleSystem> muzzleParticleSystem;
    Ref<LineRenderer> laserLineRenderer;

private:
    void OnStarted() override;
    Routine Loop();
    Routine LaserRoutine();
    void FindHitables();

    // A member and not a local, because the beam eases its points from one frame to the next and
    // needs the last ones.
    CurveBeam beam;
};

class ElectricityDroneSample : public Component {
public:
    static constexpr float damageTimeStep = 0.1f;

    float damageOverTime = 2;
    float lifeTime = 3;
    float cooldown = 3;
    float height = 1.5f;
    float timeShift = 1;
    Vec3 laserStartPoint;  // in the world
    Vec3 laserEndPoint;
    Template electricArcRendererPrefab;
    Ref<SceneObject> leftObject;
    Ref<SceneObject> rightObject;

private:
    void OnStarted() override;
    void OnDisabled() override;
    Routine Loop();

    Discharge discharge;
};
