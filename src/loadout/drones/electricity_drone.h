#pragma once

#include <functional>
#include <vector>

#include "loadout/drones/drone.h"
#include "skills/tesla/electric_arc_renderer.h"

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
    std::vector<Ref<ElectricArcRenderer>> electricArcs;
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
    Template electricArcRendererPrefab;  // carries a ElectricArcRenderer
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
