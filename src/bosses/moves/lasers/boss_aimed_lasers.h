#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class EnemyLaser;
class LineRenderer;

// Beams that aim at points sliding along a line below the field, lock, fire briefly, cool down and aim again.
class BossLaser : public Component, public IBossBehaviour {
public:
    std::vector<Ref<LineRenderer>> lineRenderers;   // the aim lines
    std::vector<Ref<SceneObject>> laserFirePoints;  // the aim points
    std::vector<Ref<EnemyLaser>> lasers;
    float laserPrepDuration = 1;
    float laserActiveDuration = 0.5f;
    float laserCooldownDuration = 2.5f;
    int laserCount = 3;

    void Initiliaze() override;
    void Kill() override;

private:
    void Update() override;
    int Used() const;
    void SlideAimPoints();
    void LaserPrepPhase();
    void LaserFirePhase();
    Routine RepeatPattern();
    void ShowAimLines(bool shown);
    void ShowBeams(bool shown, int count);

    float prepTime = 0;
    bool fireFlag = false;
    bool initFlag = false;
    Tween fireStep;
};

// One beam that keeps its aim on the plane, brightens its aim line when it locks, and fires where the plane was.
class BossSingleLaser : public Component, public IBossBehaviour {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> laserFirePoint;
    Ref<EnemyLaser> laser;
    float laserPrepDuration = 2;
    float laserCooldown = 3;

    void Initiliaze() override;
    void Kill() override {}

private:
    void Update() override;
    void Fire();
    Routine RepeatPattern();

    float prepTime = 0;
    bool fireFlag = false;
    bool initFlag = false;
};

// Shows or hides a beam's object.
void ShowBeam(const Ref<EnemyLaser>& beam, bool shown);
