#pragma once

#include <vector>

#include "engine/scene/component.h"

class LineRenderer;
class ParticleSystem;

// A boss beam: a line from its object along its forward axis to the first collider of its mask, which costs the plane
// one hit a frame while the plane is that collider. Its line renderer is on the same object.
class EnemyLaser : public Component {
public:
    static constexpr const char* kPlaneTag = "Plane";

    float MaxLength = 12;
    float MainTextureLength = 1;   // repeats a world unit of the beam's texture
    float NoiseTextureLength = 1;  // the same for its noise
    LayerMask layerMask;

    void DisablePrepare();  // off for good

protected:
    void Update() override;
    virtual void OnRayHit(Vec2 /*point*/) {}

private:
    void SetTextureScales();
    void SetLength(float length);

    Ref<LineRenderer> Laser;
    std::vector<Ref<ParticleSystem>> Effects;
    Vec2 mainScale{1, 1};
    Vec2 noiseScale{1, 1};
    bool found = false;
    bool LaserSaver = false;
    bool UpdateSaver = false;
};

// A beam with a marker on the point that it hits.
class BasicBossLaser : public EnemyLaser {
public:
    Ref<SceneObject> hitTransform;

private:
    void OnRayHit(Vec2 point) override;
};
