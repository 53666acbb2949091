#pragma once

#include "loadout/drones/drone.h"

class ParticleSystem;
class PlaneGameplayArea;

// The blade's throw and return, shared with the demonstration. It remembers the blade's resting place.
struct SawBlade {
    Ref<SceneObject> holder;  // the drone, which the blade rests on
    Ref<SceneObject> blade;
    Ref<SceneObject> visual;
    Ref<ParticleSystem> vortex;
    Vec3 initialLocalPos;
    Vec3 initialScale{1, 1, 1};

    void Remember();
    void Throw(Vec3 spot, float sizeMultiplier, float rotateSpeed, float damage) const;
    void Recall(float rotateSpeed) const;
};

// Throws its spinning blade to a spot in the front half of the play area, leaves it there a while, and calls it back.
class SawBladeDrone : public Drone {
public:
    float radius = 0.5f;  // kept from the play area's edges
    float idleRotateSpeed = 360;
    float activeRotateSpeed = 720;
    Ref<SceneObject> sawBladeTransform;        // carries a trigger collider and the damager
    Ref<SceneObject> sawBladeVisualTransform;  // spins
    Ref<ParticleSystem> vortexParticle;
    float sizeMultiplier = 1;

    void Initiliaze(SceneObject& plane) override;

protected:
    void ClearData() override;
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;

private:
    Ref<PlaneGameplayArea> planeGameplayArea;
    SawBlade blade;
};

// Hits every breakable that enters the blade, once for each time it enters.
class SawBladeDroneDamager : public Component {
public:
    float damageAmount = 0;

    void Initiliaze(float damage) { damageAmount = damage; }

private:
    void OnTriggerEnter(Collider& other) override;
    Vec3 ContactPoint(Collider& other) const;
};
