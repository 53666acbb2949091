#pragma once

#include <functional>
#include <vector>

#include "loadout/drones/drone.h"

class LineRenderer;
class ParticleSystem;

// The drawn beam: a smooth curve through its control points that sways as they move. Shared with the demonstration.
class CurveBeam {
public:
    std::vector<Ref<SceneObject>> currentHitables;  // nearest first

    void Reset();
    // False when there is nothing to draw through.
    bool Draw(Vec3 muzzle, LineRenderer& line, float smoothTime);
    void HitTargets(float damage) const;

private:
    std::vector<Vec3> currentCurvePoints;
    std::vector<Vec3> velocities;
};

// For a few seconds of every cooldown, bends a beam from its muzzle through the nearest targets ahead of the plane.
class CurveLaserDrone : public Drone {
public:
    static constexpr float damageTimeStep = 0.5f;

    int targetcount = 0;
    Ref<ParticleSystem> muzzleParticleSystem;
    Ref<LineRenderer> laserLineRenderer;
    float smoothTime = 0.15f;
    Vec2 minMaxHeight;

    void Initiliaze(SceneObject& plane) override;

protected:
    void ClearData() override;
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;

private:
    Routine LaserRoutine();
    void FindHitables();

    CurveBeam beam;
};

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// One phase of the beam, shared with the demonstration: it finds its targets and draws itself every frame, and
// hits every `tickStep` seconds.
struct CurveBeamLook {
    Ref<ParticleSystem> muzzle;
    Ref<LineRenderer> line;
    float lifeTime = 0;
    float smoothTime = 0;
    float tickStep = 0;
};
Routine BurnPhase(CurveBeam* beam, CurveBeamLook look, std::function<float()> tickDamage,
                  std::function<void()> findTargets);
