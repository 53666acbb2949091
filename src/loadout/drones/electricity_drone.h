#pragma once

#include <functional>
#include <vector>

#include "loadout/drones/drone.h"

class LineRenderer;

// A jagged, flickering line between two objects.
class DroneArc : public Component {
public:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    float segmentPerUnit = 4;
    float noiseIntensity = 0.35f;
    float animationSpeed = 10;

    void SetTargets(Ref<SceneObject> start, Ref<SceneObject> end);

private:
    void LateUpdate() override;
};

// The discharge, shared with the demonstration: the emitters go out, arcs chain through the band, and all comes back.
class Discharge {
public:
    Ref<SceneObject> holder;  // where the emitters and the arcs rest
    Ref<SceneObject> leftObject;
    Ref<SceneObject> rightObject;
    Template arcPrefab;
    Vec3 leftObjectLocalPos;
    Vec3 rightObjectLocalPos;

    void Remember();
    void SendOut(Vec3 left, Vec3 right) const;
    // The band's breakables, chained from the left emitter; they are also the targets of a tick.
    std::vector<Ref<SceneObject>> Chain(float height);
    void Deactivate();

private:
    std::vector<Ref<DroneArc>> electricArcs;
};

// One discharge from start to end; each tick hits every chained breakable by `tickDamage`.
Routine DischargeRoutine(Discharge* discharge, Vec3 left, Vec3 right, float lifeTime, float tickStep,
                         std::function<float()> tickDamage, float height);

// Sends its two emitters to the edges of the plane's part of the screen, and for a while chains arcs between them
// through every breakable in a band across the middle.
class ElectricityDrone : public Drone {
public:
    static constexpr float damageTimeStep = 0.5f;

    float height = 1;
    Template electricArcRendererPrefab;  // carries a DroneArc
    Ref<SceneObject> leftObject;
    Ref<SceneObject> rightObject;
    Vec3 laserStartPoint;
    Vec3 laserEndPoint;

    void Initiliaze(SceneObject& plane) override;

protected:
    void ClearData() override;
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;

private:
    Discharge discharge;
};
