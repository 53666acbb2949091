/*
 * Carries the boss through the field, either straight at the plane or along a spline. The two path
 * moves share a pattern: PathInTheField detaches the path from the boss, a tween brings the boss
 * to the starting point, and the SplinePositioner is then switched on and fed a distance every
 * frame. OnStarted has to find that positioner first, for without it neither path move runs.
 */
#include "bosses/moves/boss_path_moves.h"

#include "bosses/moves/move_steps.h"
#include "engine/platform/log.h"
#include "engine/scene/spline_path.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {

constexpr float kFinishWithin = 1e-4f;

// A path left in the field goes with the boss that it belonged to.
class PathKeeper : public Component {
public:
    Ref<SceneObject> path;

private:
    void OnDestroyed() override {
        if (path) path->Destroy();
    }
};

}  // namespace

Ref<SplinePath> PathInTheField(SceneObject& boss) {
    // Once left in the field the path is no longer below the boss: every later run looks it up here.
    if (Ref<PathKeeper> keeper = boss.Get<PathKeeper>(); keeper && keeper->path) return keeper->path->Get<SplinePath>();
    Ref<SplinePath> path = boss.GetInChildren<SplinePath>(Include::Inactive);
    // A path on the boss itself cannot be detached from it, and one that is not below the boss
    // needs no detaching, so both are returned as they are.
    if (!path || !path->Object().IsBelow(boss) || &path->Object() == &boss) return path;
    SceneObject& line = path->Object();
    // With no parent and its local position, rotation and scale reset, the path's authored points
    // count as field coordinates.
    line.SetParent({}, false);
    line.SetLocalPosition({});
    line.SetLocalRotation({});
    line.SetLocalScale(1);
    boss.Add<PathKeeper>().path = line;
    return path;
}

// Chasing the plane.

void BossFollowBehaviour::Update() {
    // Looked up again each frame while there is no target, so the chase can begin once a plane
    // turns up.
    if (!target) target = PlaneLocator::Instance()->playerPlaneTransform;
    if (!isInitiliazed || !target) return;
    Object().SetPosition(MoveTowards(Position(), target->Position(), movementSpeed * Time::Delta()));
}

// Looping the path.

void BossFollowPathBehaviour::OnStarted() {
    splinePositioner = Get<SplinePositioner>();
    // Kept off until the boss has reached the path, so that it does not compete with the approach
    // tween for the boss's position.
    if (splinePositioner) splinePositioner->SetEnabled(false);
}

void BossFollowPathBehaviour::Initiliaze() {
    path = PathInTheField(Object());
    if (!path || !splinePositioner) return;
    totalLength = path->Length();
    approach = Tweens::Move(Object(), path->PointAt(0), speed).SpeedBased().OnComplete(this, [this] {
        // The path may have been destroyed while the boss was on its way.
        if (!path) return;
        splinePositioner->path = path;
        splinePositioner->SetDistance(0);
        splinePositioner->SetEnabled(true);
        isInitialized = true;
        Start(Follow());
    });
}

void BossFollowPathBehaviour::Kill() {
    isInitialized = false;
    // The approach has to end as well: its completion would set isInitialized again and start
    // Follow.
    approach.Kill();
    StopAllRoutines();
}

Routine BossFollowPathBehaviour::Follow() {
    while (isInitialized) {
        currentDistance += speed * Time::Delta();
        // Subtracting the length keeps the overshoot, so the speed stays even across the seam: on
        // a path of 10, a distance of 10.03 becomes 0.03.
        if (currentDistance >= totalLength) currentDistance -= totalLength;
        splinePositioner->SetDistance(currentDistance);
        co_await NextFrame();
    }
}

// One run.

void BossFollowPathBehaviourOrderedSequence::OnStarted() {
    splinePositioner = Get<SplinePositioner>();
    if (splinePositioner) splinePositioner->SetEnabled(false);
}

Routine BossFollowPathBehaviourOrderedSequence::Execute(Ref<Boss> /*owner*/) {
    const Ref<SplinePath> path = PathInTheField(Object());
    if (!path || !splinePositioner) co_return;
    totalLength = path->Length();
    // A path without a usable length has no end to run to, so the move ends at once, leaving phase
    // as it was and OnMoveDone unraised.
    if (!std::isfinite(totalLength) || totalLength <= 0) co_return;
    if (speed <= 0) {
        Log::Error("{}: speed > 0 olmalı.", Object().name);
        speed = 1;
    }

    const bool forward = phase == 0;
    const Vec3 start = path->PointAt(forward ? 0 : totalLength);
    co_await Tweens::Move(Object(), start, speed).SpeedBased().SetEase(Ease::Linear);
    splinePositioner->path = path;
    splinePositioner->SetEnabled(true);
    currentDistance = forward ? 0 : totalLength;
    splinePositioner->SetDistance(currentDistance);
    const float direction = forward ? 1 : -1;
    while (true) {
        currentDistance += Time::Delta() * speed * direction;
        // Tests the new distance before it is applied. On a path of 10, a step from 9.95 to 10.03
        // leaves the loop, and the boss is then put exactly at 10.
        if (forward ? currentDistance + kFinishWithin >= totalLength : currentDistance - kFinishWithin <= 0) break;
        splinePositioner->SetDistance(currentDistance);
        co_await NextFrame();
    }
    currentDistance = forward ? totalLength : 0;
    splinePositioner->SetDistance(currentDistance);
    // Reached at the end of a full run, so a run that was cut short is followed by one in the same
    // direction.
    phase = 1 - phase;
    OnMoveDone();
}
