#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class LineRenderer;
class ParticleSystem;

// The pooled beam of the laser ultimate. It burns everything on its line, four times a second.
class UltimateLaser : public Component {
public:
    static constexpr const char* kPoolTag = "UltimateLaser";
    static constexpr float kLength = 12;

    float damagePerSecond = 0;
    Ref<SceneObject> HitEffect;  // at the end of the beam
    float HitOffset = 0.1f;
    LayerMask layerMask;
    Ref<LineRenderer> laser;
    std::vector<Ref<ParticleSystem>> Effects;  // along the beam
    std::vector<Ref<ParticleSystem>> Hit;      // under HitEffect
    bool UpdateSaver = false;                  // freezes the beam

    void Initiliaze(float damage);

private:
    void Update() override;
    void PlayAll(const std::vector<Ref<ParticleSystem>>& systems);

    float lastHitTime = -1;
};
