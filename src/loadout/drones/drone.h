#pragma once

#include <memory>

#include "engine/scene/component.h"

class DroneSO;
class PlaneStatController;

// The base of the drones. It follows its plane and runs the kind's own loop from the launch to the end of the run.
class Drone : public Component {
public:
    static constexpr int kSavedLevel = -1;
    static constexpr Vec3 kDefaultOffset{-1, -0.5f};

    std::shared_ptr<DroneSO> droneSO;
    int customLevel = kSavedLevel;
    bool overrideTargetOffset = false;  // keeps the template's own offset
    Vec3 localOffset = kDefaultOffset;
    float movementSmoothTime = 0.1f;

    virtual void Initiliaze(SceneObject& plane);
    void InitiliazeCustomLevel(SceneObject& plane, int level);

    void Visible() { Object().SetActive(true); }
    void Invisible() { Object().SetActive(false); }

    float Damage() const;
    float TotalCoolDown() const;

protected:
    virtual void ClearData() {}  // undoes what an active phase has left in the world
    virtual Routine BehaviourRoutine();
    virtual void GetCurrentData(int /*level*/) {}  // fills the numbers below, and the kind's own

    float damageMultiplier = 0;
    float lifeTime = 0;  // of an active phase
    float cooldown = 0;
    Ref<SceneObject> planeTransform;
    Ref<PlaneStatController> planeStatController;

private:
    void LateUpdate() override;

    void Run();
    void Halt();  // at the plane's death
    void Retire();

    RoutineHandle behaviour;
    Vec3 currentVelocity;
};
