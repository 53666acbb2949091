#pragma once

#include "bosses/boss_behaviour.h"

class SplinePath;
class SplinePositioner;

// Moves that carry the boss itself. Their path is authored in the field's own coordinates, on the boss or below it,
// and is left in place in the field when the boss starts out along it, so that it does not move with the boss.

// Drifts towards the plane.
class BossFollowBehaviour : public Component, public IBossBehaviour {
public:
    float movementSpeed = 1;

    void Initiliaze() override { isInitiliazed = true; }
    void Kill() override { isInitiliazed = false; }

private:
    void Update() override;

    Ref<SceneObject> target;
    bool isInitiliazed = false;
};

// Goes to the start of its path, then round and round it.
class BossFollowPathBehaviour : public Component, public IBossBehaviour {
public:
    float speed = 2;
    float currentDistance = 0;
    Signal<> OnMoveDone;  // never raised

    void Initiliaze() override;
    void Kill() override;

private:
    void OnStarted() override;
    Routine Follow();

    Ref<SplinePositioner> splinePositioner;
    Ref<SplinePath> path;
    float totalLength = 0;
    bool isInitialized = false;
    Tween approach;
};

// One run along the path, from its start to its end, and the next time back.
class BossFollowPathBehaviourOrderedSequence : public Component, public ISequentialBossBehaviour {
public:
    float speed = 5;
    float currentDistance = 0;
    Signal<> OnMoveDone;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override { StopAllRoutines(); }

private:
    void OnStarted() override;

    Ref<SplinePositioner> splinePositioner;
    float totalLength = 0;
    int phase = 0;
};

// The path on the boss or below it, left in place in the field; none if there is no path.
Ref<SplinePath> PathInTheField(SceneObject& boss);
