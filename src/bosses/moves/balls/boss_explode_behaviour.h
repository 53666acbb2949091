#pragma once

#include "bosses/boss_behaviour.h"

class BossDummyBrekable;

// Two dummies appear on the boss's arms; those still there when the arms swing up burst into small balls.
class BossExplodeBehaviour : public Component, public IBossBehaviour {
public:
    Template dummyBreakablePrefab;  // carries a BossDummyBrekable
    Ref<SceneObject> leftArm;
    Ref<SceneObject> rightArm;
    int explodeCount = 6;
    float armHealth = 10;
    float waitTime = 4;

    void Initiliaze() override { Start(ExplodeRoutine()); }
    void Kill() override { StopAllRoutines(); }
    void ReCalculateBehaviour(float explodeCountMultiplier, float armHealthMultiplier, float waitTime);

private:
    void OnStarted() override;
    Routine ExplodeRoutine();
    Ref<BossDummyBrekable> PlaceOn(SceneObject& arm, float side);
    void Explode(Vec3 position);
};
