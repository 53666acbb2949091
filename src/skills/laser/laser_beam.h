#pragma once

#include "skills/plane_skill.h"

class LineRenderer;
class ParticleSystem;
class PlaneGameplayArea;

// Horizontal beams across the upper half of the plane's area: on for a while, then off for the cooldown.
class LaserBeam : public CycleSkill {
public:
    float damageRatio = 1;
    float lifeTime = 10;
    float cooldown = 5;
    int projectileCount = 1;

private:
    void OnStarted() override;
    Routine Cycle() override;
    void SpawnBeam(Vec3 at) const;

    Ref<PlaneGameplayArea> gameplayArea;
};

// A pooled beam. It burns the first target on its line, once every 0.75 s, until its life is over or the run ends.
class Laser : public Component {
public:
    Ref<SceneObject> HitEffect;
    float HitOffset = 0;
    bool useLaserRotation = false;
    float MaxLength = 8;
    float MainTextureLength = 1;   // repeats a world unit of the beam's texture
    float NoiseTextureLength = 1;  // the same for its noise
    Vec2 mainScale{1, 1};          // the texture scales of this length, set on the line a frame late
    Vec2 noiseScale{1, 1};
    LayerMask layerMask;
    float damagePerSecond = 0;
    float lifeTime = 0;
    float lastHitTime = -1e9f;
    int laserLevel = 0;

    void Initiliaze(float newDamagePerSecond, float newLifeTime, int level);
    void KillLaser();
    void DisablePrepare();  // freezes the beam where it is, for a closing animation

private:
    void OnStarted() override;
    void Update() override;
    void ShowEnd(Vec3 end, bool onTarget);
    void SetLength(float length);
    void ReturnToPool();

    Ref<LineRenderer> laser;
    std::vector<Ref<ParticleSystem>> Effects;
    std::vector<Ref<ParticleSystem>> Hit;
    bool LaserSaver = false;
    bool UpdateSaver = false;
    Tween laserTween;
};

// Upgrades of LaserBeam. Those that set the damage leave the last one taken in force.
class EnhancedBeam : public SkillUpgrade<LaserBeam> {
    void Upgrade(LaserBeam& laser) override { laser.lifeTime = 15; }
};
class IntensifiedBeam : public SkillUpgrade<LaserBeam> {
    void Upgrade(LaserBeam& laser) override {
        ++laser.projectileCount;
        laser.damageRatio = 1.75f;
    }
};
class PersistentBeam : public SkillUpgrade<LaserBeam> {
    void Upgrade(LaserBeam& laser) override {
        ++laser.projectileCount;
        laser.lifeTime = 20;
    }
};
class TwinLasers : public SkillUpgrade<LaserBeam> {
    void Upgrade(LaserBeam& laser) override {
        ++laser.projectileCount;
        laser.damageRatio = 1.25f;
    }
};
