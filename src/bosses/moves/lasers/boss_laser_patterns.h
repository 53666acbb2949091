#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class BasicBossLaser;

// Lays a pattern of laser lines over the field on a timer, until the boss is gone: its Kill does nothing.
class BossLaserLabyrent : public Component, public IBossBehaviour {
public:
    Template laserPatternObject;  // carries a SpawnedBossLaserPatern
    float defaultPatternsFireRate = 9;
    float firstPatternFireRate = 1;

    void Initiliaze() override { activated = true; }
    void Kill() override {}

private:
    void Update() override;

    float fireTimer = 0;
    bool activated = false;
    Ref<SceneObject> spawnedLaserPattern;
};

// One pattern: a variant picked at random stretches its lines out one after another, they turn red, become solid, and
// the pattern goes after ten seconds.
class SpawnedBossLaserPatern : public Component {
public:
    std::vector<Ref<SceneObject>> laserPatterns;  // the variants, inactive; each line has a disabled box collider

private:
    void OnStarted() override;

    Ref<SceneObject> selectedPattern;
};

// An arm assembly that unfolds on the boss and turns about it, now one way, now the other; its emitters keep the
// direction of their beams.
class LaserArmBehaviour : public Component, public IBossBehaviour {
public:
    std::vector<Ref<SceneObject>> laserPoints;
    Ref<SceneObject> armParent;
    float rotateSpeed = 20;

    void Initiliaze() override;
    void Kill() override { StopAllRoutines(); }
    void ReCalculateBehaviour(float rotateSpeedMultiplier) { rotateSpeed *= rotateSpeedMultiplier; }

private:
    void OnCreated() override { SetShown(armParent, false); }
    Routine Rotate();

    std::vector<Quat> laserEndPoses;
    Vec3 armScale = Vec3::All(1);
};

// A star of beams 60 degrees apart whose lengths pulse between nothing and the bomb's radius, each at its own pace.
class LaserRotateBomb : public Component {
public:
    std::vector<Ref<SceneObject>> corners;
    std::vector<Ref<BasicBossLaser>> lasers;
    float radius = 2;
    Vec2 freqRange{1, 3};

private:
    void OnStarted() override;
    void Update() override;

    std::vector<Vec3> targetPositions;
    std::vector<float> frequencies;
    std::vector<float> phaseOffsets;
};
