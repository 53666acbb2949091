#pragma once

#include <array>

#include "loadout/drones/drone.h"

class LineRenderer;
class PlaneStatController;
class Renderer;

// Hurts and throws back the breakables that touch the arc, and destroys what would hurt the plane.
class ShieldDroneCollider : public Component {
public:
    float hitPercent = 0;  // of a breakable's base health
    Ref<Renderer> renderer;
    bool ignorePlaneStat = false;
    Ref<PlaneStatController> planeStatController;

    void Initiliaze(float percent, Ref<SceneObject> plane);

private:
    void OnTriggerEnter(Collider& other) override;
    void PlayHitTween();

    Tween hitTween;
};

// A spinning ring sector of two lines round its object, which grows in and carries its collider.
class LaserCurveController : public Component {
public:
    static constexpr int kPointCount = 31;
    static constexpr float kInnerShare = 0.75f;

    float radius = 1;
    float angle = 90;
    float rotateSpeed = 120;
    float hitPercent = 0;
    Ref<LineRenderer> lineRenderer;
    Ref<LineRenderer> childLineRenderer;
    Ref<ShieldDroneCollider> shieldDroneCollider;

    void Initiliaze(float newRadius, float newAngle, float newRotateSpeed, float newHitPercent, Ref<SceneObject> plane);
    void Close();
    void SetLineRenderersEnabled(bool enabled);

private:
    void OnCreated() override;
    void OnEnabled() override { SubscribeToSkillManager(); }
    void SubscribeToSkillManager();
    void CreateLineRenderer();
    void AnimateArcGrowth();
    void CreatePolygonCollider();

    std::array<Vec3, kPointCount> fullArcPositions;
    std::array<Vec3, kPointCount> fullChildArcPositions;
    Tween rotateTween;
    Tween arcGrowTween;
    bool isSubscribedToSkillManager = false;
};

// Raises the arc round the plane for a while, once every cooldown.
class ShieldDrone : public Drone {
public:
    float shieldAngle = 0;
    float shieldRotateSpeed = 0;
    Ref<LaserCurveController> laserCurveController;
    Ref<SceneObject> leftShieldPoint;
    Ref<SceneObject> rightShieldPoint;

protected:
    void ClearData() override;
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;
};

// The arc's raising and lowering, shared with the demonstration.
struct ShieldArc {
    Ref<SceneObject> holder;  // the drone, where the arc rests
    Ref<LaserCurveController> controller;
    Ref<SceneObject> leftPoint;
    Ref<SceneObject> rightPoint;

    void Raise(Ref<SceneObject> around, float angle, float rotateSpeed, float hitPercent) const;
    void Lower() const;
};
