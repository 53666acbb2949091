#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class LineRenderer;

// The boss's two eye beams sweep along the left, bottom and right edges of the field, the other way the next time.
class BossEyeLaser : public Component, public ISequentialBossBehaviour {
public:
    std::vector<Ref<SceneObject>> lasers;  // the first two are the eyes' beams
    Ref<SceneObject> current0, current1;   // what they point at
    Ref<LineRenderer> warningLine0, warningLine1;
    float moveTime = 5;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float speedMultiplier) { moveTime /= speedMultiplier; }

private:
    void OnCreated() override;
    void ShowBeams(bool shown);

    std::vector<Vec3> leftPoses;
    std::vector<Vec3> rightPoses;
    int phase = 0;
};

// Portals, beams and their warning lines, one of each for a portal, as the portal moves keep them. More are made from
// the templates when a move needs them, and kept.
struct PortalKit {
    Template portalPrefab;
    Template laserPrefab;        // carries an EnemyLaser
    Template warningLinePrefab;  // carries a LineRenderer

    std::vector<Ref<SceneObject>> portalTransforms;
    std::vector<Ref<SceneObject>> laserTransforms;
    std::vector<Ref<LineRenderer>> warningLines;

    int Count() const { return static_cast<int>(portalTransforms.size()); }
    // New portals, beams and lines, hidden on `holder`, until there are `count`.
    void Ensure(int count, SceneObject& holder);
    void Detach(int index);
    void PutAway(int index, SceneObject& holder);
    // With the boss, also what a run had taken out into the field.
    void DestroyAll();
};

// Portals open at random in the lower field, each firing a beam in a random direction after a warning.
class BossPortalLaserBehaviour : public Component, public ISequentialBossBehaviour {
public:
    static constexpr float BASE_LIFETIME = 5;

    PortalKit kit;  // at least one of each
    int laserCount = 4;

    float LifeTime() const { return lifeTimeMultiplier * BASE_LIFETIME; }
    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void RecalculateBehaviour(int newLaserCount, float newLifeTimeMultiplier);
    void RecalculateBehaviour() { kit.Ensure(laserCount, Object()); }

private:
    void OnCreated() override;
    void OnDestroyed() override { kit.DestroyAll(); }

    float lifeTimeMultiplier = 1;
};

// A row of portals above the field fires straight-down beams one at a time, in random order.
class BossLaserCrossfireSequence : public Component, public ISequentialBossBehaviour {
public:
    PortalKit kit;
    int laserCount = 8;
    float widthSpacing = 1.5f;
    float startY = 4;
    float fireIntervalMin = 0.2f;
    float fireIntervalMax = 0.5f;
    float warningDuration = 1;
    float laserDuration = 2;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    void OnCreated() override { kit.Ensure(1, Object()); }
    void OnDestroyed() override { kit.DestroyAll(); }
    void EnsureObjectCount();
    Routine FireLaserRoutine(int index);
    void ResetAll();
};
