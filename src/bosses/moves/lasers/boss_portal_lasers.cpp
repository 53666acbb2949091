/*
 * Beam moves that warn with a line before they fire. The eye beams follow two moving targets along
 * the screen's edges and swap direction after each full run. The two portal moves share a kit of
 * portals, beams and lines held in parallel lists: a run makes sure there are enough, detaches
 * them from the boss, places them, switches them on and off in timed steps, and puts them back.
 * Parts are reused from run to run and destroyed with the move that owns them.
 */
#include "bosses/moves/lasers/boss_portal_lasers.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kEdgeHeight = 0.35f;  // of the screen, where the eyes' sweep turns
constexpr float kEyeWarning = 1;
constexpr float kPortalOpen = 0.5f;
constexpr float kPortalWarning = 1;
constexpr float kPortalClose = 0.1f;
constexpr float kPortalTilt = -0.5f;  // towards the camera
constexpr float kWarningLength = 20;
constexpr float kCrossfireReach = 30;
constexpr float kCrossfireOpen = 0.3f;
constexpr float kCrossfireClose = 0.5f;
constexpr float kCrossfireSettle = 1;
constexpr float kIntervalTuning = 0.9f;

// An absent line becomes an empty reference, so the kit can treat it like the other two parts in
// one loop.
Ref<SceneObject> LineObject(const Ref<LineRenderer>& line) {
    return line ? Ref(line->Object()) : Ref<SceneObject>();
}

std::vector<Vec3> Reversed(std::vector<Vec3> points) {
    std::ranges::reverse(points);
    return points;
}

}  // namespace

// Eyes.

void BossEyeLaser::OnCreated() {
    // The left target goes from the left edge down to the bottom left corner and across; the right
    // one goes across the bottom and up the right edge. The points are computed once, from the
    // camera's view at creation.
    const Vec3 high = ScreenPoint(0, kEdgeHeight);
    const Vec3 bottomLeft = ScreenPoint(0, 0);
    const Vec3 bottomRight = ScreenPoint(1, 0);
    const Vec3 highRight = ScreenPoint(1, kEdgeHeight);
    leftPoses = {high, bottomLeft, bottomRight};
    rightPoses = {bottomLeft, bottomRight, highRight};
}

void BossEyeLaser::ShowBeams(bool shown) {
    for (const Ref<SceneObject>& beam : lasers) SetShown(beam, shown);
}

Routine BossEyeLaser::Execute(Ref<Boss> /*owner*/) {
    if (Count(lasers) < 2) co_return;
    const bool forward = phase == 0;
    // Reversing both paths starts this run exactly where the previous one ended.
    const std::vector<Vec3> left = forward ? leftPoses : Reversed(leftPoses);
    const std::vector<Vec3> right = forward ? rightPoses : Reversed(rightPoses);
    const std::array<std::tuple<Ref<SceneObject>, Ref<SceneObject>, Ref<LineRenderer>>, 2> eyes{
        {{lasers[0], current0, warningLine0}, {lasers[1], current1, warningLine1}}};

    if (forward) ShowBeams(false);
    current0->SetPosition(left.front());
    current1->SetPosition(right.front());
    for (const auto& [beam, target, line] : eyes) {
        line->SetEnabled(true);
        // The line is drawn to the first target point, so for a second it shows where the beam
        // will appear.
        AimBeam(*beam, target->Position());
        line->SetEnds(beam->Position(), target->Position());
    }
    co_await Seconds(kEyeWarning);

    ShowBeams(true);
    for (const auto& [beam, target, line] : eyes) {
        line->SetEnabled(false);
        const std::vector<Vec3>& path = target == current0 ? left : right;
        // The first point is left out because the target already stands on it; the remaining two
        // legs share moveTime. The beam is aimed again as its target moves, and the check covers
        // either of them being gone.
        Tweens::Path(*target, {path.begin() + 1, path.end()}, moveTime).OnUpdate(this, [beam = beam, target = target] {
            if (beam && target) AimBeam(*beam, target->Position());
        });
    }
    co_await Seconds(moveTime);
    ShowBeams(false);
    // Reached only by a run that completes. After a Kill() midway, the next run starts the same
    // sweep again from its beginning.
    phase = 1 - phase;
}

void BossEyeLaser::Kill() {
    ShowBeams(false);
    for (const Ref<LineRenderer>& line : {warningLine0, warningLine1}) {
        if (line) line->SetEnabled(false);
    }
    StopAllRoutines();
}

// The kit of portals.

void PortalKit::Ensure(int count, SceneObject& holder) {
    // If any template is missing nothing is made, so Count() can stay below what was asked. That
    // is why the moves cap their loops with the smaller of the two numbers.
    if (!portalPrefab || !laserPrefab || !warningLinePrefab) return;
    // One entry goes into each list per pass, which keeps index i meaning one portal with its own
    // beam and line. The kit grows but never shrinks.
    while (Count() < count) {
        portalTransforms.push_back(InstantiateInactive(portalPrefab, holder));
        laserTransforms.push_back(InstantiateInactive(laserPrefab, holder));
        warningLines.push_back(InstantiateInactive(warningLinePrefab, holder).Get<LineRenderer>());
    }
}

// Without a parent, the parts stay where they are placed while the boss moves. PutAway() is the
// counterpart that brings them home.
void PortalKit::Detach(int index) {
    portalTransforms.at(index)->SetParent({});
    laserTransforms.at(index)->SetParent({});
    warningLines.at(index)->Object().SetParent({});
}

void PortalKit::PutAway(int index, SceneObject& holder) {
    for (const Ref<SceneObject>& part :
         {portalTransforms.at(index), laserTransforms.at(index), LineObject(warningLines.at(index))}) {
        if (!part) continue;
        part->SetActive(false);
        part->SetParent(holder);
    }
}

// The lists keep their entries, so Count() is unchanged afterwards; this is meant for the end of
// the owner's life.
void PortalKit::DestroyAll() {
    for (int i = 0; i < Count(); ++i) {
        for (const Ref<SceneObject>& part : {portalTransforms[i], laserTransforms[i], LineObject(warningLines.at(i))}) {
            if (part) part->Destroy();
        }
    }
}

// Portals in the lower field.

void BossPortalLaserBehaviour::OnCreated() {
    lifeTimeMultiplier = 1;
    kit.Ensure(1, Object());
}

void BossPortalLaserBehaviour::RecalculateBehaviour(int newLaserCount, float newLifeTimeMultiplier) {
    // Both values replace the old ones and do not compound. Lowering the count keeps the spare
    // parts, and a run then uses just the first ones.
    laserCount = newLaserCount;
    lifeTimeMultiplier = newLifeTimeMultiplier;
    kit.Ensure(laserCount, Object());
}

Routine BossPortalLaserBehaviour::Execute(Ref<Boss> /*owner*/) {
    kit.Ensure(laserCount, Object());
    const int count = std::min(laserCount, kit.Count());
    for (int i = 0; i < count; ++i) kit.Detach(i);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = RandomLowerFieldPoint();
        const float x = Random().Range(-1, 1);
        const float y = Random().Range(-1, 1);
        const Vec3 direction = Normalized({x, y});
        kit.portalTransforms[i]->SetPosition(at);
        kit.portalTransforms[i]->SetRotation(LookRotation(Normalized(direction + Vec3(0, 0, kPortalTilt))));
        SceneObject& beam = *kit.laserTransforms[i];
        // The position must be set before aiming, since AimBeam() turns the beam from where it
        // stands. The warning is then drawn along the beam's own forward direction, so the two
        // agree.
        beam.SetPosition(at);
        AimBeam(beam, at + direction);
        kit.warningLines[i]->SetEnds(at, at + beam.Forward() * kWarningLength);
    }
    // With a lifetime multiplier of 1, counted from here: portals at 0 seconds, lines at 0.5,
    // beams at 1.5, beams off at 6.5 and everything put away at 6.6.
    for (int i = 0; i < count; ++i) kit.portalTransforms[i]->SetActive(true);
    co_await Seconds(kPortalOpen);
    for (int i = 0; i < count; ++i) kit.warningLines[i]->Object().SetActive(true);
    co_await Seconds(kPortalWarning);
    for (int i = 0; i < count; ++i) {
        kit.warningLines[i]->Object().SetActive(false);
        kit.laserTransforms[i]->SetActive(true);
    }
    co_await Seconds(LifeTime());
    for (int i = 0; i < count; ++i) kit.laserTransforms[i]->SetActive(false);
    co_await Seconds(kPortalClose);
    for (int i = 0; i < count; ++i) kit.PutAway(i, Object());
}

void BossPortalLaserBehaviour::Kill() {
    // The whole kit is hidden, not just the current count. Parts of an interrupted run stay
    // detached, and the next run places them afresh before showing them.
    for (int i = 0; i < kit.Count(); ++i) {
        SetShown(kit.portalTransforms[i], false);
        SetShown(kit.laserTransforms[i], false);
        SetShown(kit.warningLines[i], false);
    }
    StopAllRoutines();
}

// Crossfire.

void BossLaserCrossfireSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int /*bulletCountDelta*/,
                                                      int spawnCountDelta, float /*bulletSpeedMultiplier*/) {
    // Just the count follows an argument. The intervals shrink by a tenth on every call, whatever
    // is passed: 0.2 becomes 0.18, then 0.162.
    laserCount += spawnCountDelta;
    fireIntervalMin *= kIntervalTuning;
    fireIntervalMax *= kIntervalTuning;
}

void BossLaserCrossfireSequence::EnsureObjectCount() {
    kit.Ensure(laserCount, Object());
    // Portals beyond the current count, left from a time when it was higher, must not show during
    // this run.
    for (int i = laserCount; i < kit.Count(); ++i) {
        SetShown(kit.portalTransforms[i], false);
        SetShown(kit.laserTransforms[i], false);
        SetShown(kit.warningLines[i], false);
    }
}

Routine BossLaserCrossfireSequence::Execute(Ref<Boss> /*owner*/) {
    EnsureObjectCount();
    const int count = std::min(laserCount, kit.Count());
    // Centres the row on the boss: 8 portals 1.5 apart start 5.25 to its left and end 5.25 to its
    // right. The height comes from startY, not from the boss.
    const float left = Position().x - widthSpacing * static_cast<float>(count - 1) / 2;
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        kit.Detach(i);
        const Vec3 top{left + widthSpacing * static_cast<float>(i), startY};
        kit.portalTransforms[i]->SetPosition(top);
        // Drawn flat, a portal that faced straight down would be seen edge-on: it leans towards the camera.
        kit.portalTransforms[i]->SetRotation(LookRotation(Normalized(kDown + Vec3(0, 0, kPortalTilt))));
        kit.laserTransforms[i]->SetPosition(top);
        AimBeam(*kit.laserTransforms[i], top + kDown);
        kit.warningLines[i]->SetEnds(top, top + kDown * kCrossfireReach);
        order.push_back(i);
    }
    // A Fisher-Yates shuffle: each place swaps with itself or a later one, so every portal fires
    // exactly once per run.
    for (int k = 0; k < count; ++k) std::swap(order[k], order[Random().Int(k, count)]);
    for (int index : order) {
        // Started without being awaited, so shots overlap: one takes 3.8 seconds by default, while
        // the next begins after 0.2 to 0.5.
        Start(FireLaserRoutine(index));
        co_await Seconds(Random().Range(fireIntervalMin, fireIntervalMax));
    }
    // The last shot needs its opening and closing time, 0.8 seconds together, besides warning and
    // beam. The settle time of 1 covers that, and must go on doing so, or ResetAll() would cut the
    // shot off.
    co_await Seconds(warningDuration + laserDuration + kCrossfireSettle);
    ResetAll();
}

Routine BossLaserCrossfireSequence::FireLaserRoutine(int index) {
    kit.portalTransforms.at(index)->SetActive(true);
    co_await Seconds(kCrossfireOpen);
    kit.warningLines.at(index)->Object().SetActive(true);
    co_await Seconds(warningDuration);
    kit.warningLines.at(index)->Object().SetActive(false);
    kit.laserTransforms.at(index)->SetActive(true);
    co_await Seconds(laserDuration);
    kit.laserTransforms.at(index)->SetActive(false);
    co_await Seconds(kCrossfireClose);
    kit.portalTransforms.at(index)->SetActive(false);
}

void BossLaserCrossfireSequence::ResetAll() {
    for (int i = 0; i < kit.Count(); ++i) kit.PutAway(i, Object());
}

void BossLaserCrossfireSequence::Kill() {
    // Routines stop before the reset, otherwise a shot still under way could switch a part on
    // again after it was put away.
    StopAllRoutines();
    Tweens::Kill(*this);
    ResetAll();
}
