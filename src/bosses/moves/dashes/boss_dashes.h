#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bosses/boss_behaviour.h"
#include "core/layers.h"

class Body;
class Collider;
struct RayHit;
class LineRenderer;
class SpriteRenderer;

// The boss winds up, shows its path, and races along it, spinning: off at an angle, then at the plane and off the
// edges of the field, and back to where it stood.
class BossDashBehaviour : public Component, public ISequentialBossBehaviour {
public:
    Ref<LineRenderer> warningLine;
    float warnShowSeconds = 0.5f;
    float shakeDuration = 0.6f;
    float startAmplitude = 0.45f;
    float endAmplitude = 0.12f;
    float startFrequency = 3;
    float endFrequency = 15;
    float initialAngleMin = 30;
    float initialAngleMax = 60;
    float firstLegMaxDistance = 30;
    int maxBouncesAfterAim = 3;
    float maxTotalDistance = 80;
    float dashSpeedUnitsPerSec = 40;
    float raySkin = 0.01f;
    LayerMask collideLayers{Layers::Border, Layers::Deactivator};  // the edges of the field
    // How far above its place the path may climb: it bounces off that height as off an edge. A boss that stands just
    // under the bars at the top keeps to the field that way, however the plane flies and however often it bounces.
    float highestRise = std::numeric_limits<float>::infinity();

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    std::vector<Vec3> BuildTwoPhasePath(Vec3 target);
    static Vec2 Rotate(Vec2 v, float degrees);
    static float ComputePathLength(const std::vector<Vec3>& points);

private:
    std::optional<RayHit> Cast(Vec2 from, Vec2 direction, float distance, float ceiling) const;
    Routine RunDashRoutine(Ref<SceneObject> target);
    Routine SmoothShake(float duration, float startAmp, float endAmp, float startFreq, float endFreq);

    Tween activeTween;
    RoutineHandle runningRoutine;
};

// The boss fades out and shows up near the plane a few times, firing a spread after each appearance, then goes home.
class BossPhantomDashSequence : public Component, public ISequentialBossBehaviour {
public:
    Template bulletPrefab;
    Ref<Component> splineComponent;  // what carries the boss along its path
    int dashCount = 3;
    float dashDistance = 4;
    float fadeDuration = 0.3f;
    float waitBeforeAttack = 0.2f;
    float waitAfterAttack = 0.5f;
    Vec2 minArea{-2.5f, -4.5f};
    Vec2 maxArea{2.5f, 4.5f};
    int bulletCountPerDash = 8;
    float spreadAngle = 45;
    float bulletSpeed = 9;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    void OnCreated() override;
    void FireShotgun(Ref<SceneObject> target);
    Routine FadeBoss(float targetAlpha, float duration);
    void SetPhysicsState(bool isActive);
    void PutBoss(Vec3 position);

    std::vector<Ref<SpriteRenderer>> _allRenderers;
    Ref<Collider> _bossCollider;
    Ref<Body> _bossRb;
    Vec3 _initialPos;
};
