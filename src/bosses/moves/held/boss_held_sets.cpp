/*
 * Runs the cycle shared by the held sets: place the dummies, grow them in turn, count down in
 * Update, throw them one by one, then schedule the next placement. The derived classes supply the
 * timing, the positions and the throw through virtual methods, which the base calls from its
 * routines. The list of held dummies and fireFlag tie the steps together: a dummy leaves the list
 * as it is thrown, and the countdown runs only while fireFlag is false.
 */
#include "bosses/moves/held/boss_held_sets.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kNudge = 0.25f;
constexpr float kRevolverFirstAngle = 270;  // straight below the boss
// One slot of a ring of six, 360 / 6. After a shot at 270 degrees the dummy at 330 comes round to
// 270; with another shieldCount the turn and the slots no longer match.
constexpr float kRevolverTurn = -60;
// Shorter than the one second between the revolver's throws, so a turn has ended before the next
// shot.
constexpr float kRevolverTurnTime = 0.5f;
}  // namespace

// The cycle.

void BossHeldSet::Initiliaze() {
    levelBaseHealth = BrekableSpawner::Instance()->baseHealth;
    PlaceBreakablesAroundBoss();
}

void BossHeldSet::Kill() {
    fireRepeatTween.Kill();
    Tweens::Kill(Object());
}

void BossHeldSet::RecalculateHealth(float multiplier) {
    // Changes only sets placed later, and Initiliaze puts the spawner's base health back, so call
    // this after it.
    levelBaseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * multiplier;
}

void BossHeldSet::PlaceBreakablesAroundBoss() {
    Start(PlaceBreakablesAroundCenter());
    // Each nudge adds to the one before, so the duration drifts from set to set.
    rotationDuration += Random().Range(-kNudge, kNudge);
}

Ref<BossDummyBrekable> BossHeldSet::HoldDummy(Vec3 position, Ref<SceneObject> holder) {
    Ref<BossDummyBrekable> dummy = Instantiate(bossDummyBrekablePrefab, position, {}, holder).Get<BossDummyBrekable>();
    dummy->SetHealth(VariedHealth(levelBaseHealth, shieldsHealthMultiplier));
    return dummy;
}

Routine BossHeldSet::PlaceBreakablesAroundCenter() {
    const Cadence cadence = Timing();
    // With six dummies the orbiting ring spends 6 * 0.035 = 0.21 seconds of its countdown on
    // growing, while the revolver grows for 6 * 0.5 = 3 seconds and only then starts to count.
    if (cadence.countsWhilePlacing) fireFlag = false;
    spawnedBossDummyBrekables.clear();
    for (int i = 0; i < shieldCount; ++i) spawnedBossDummyBrekables.push_back(PlaceDummy(i));
    for (const Ref<BossDummyBrekable> dummy : std::vector(spawnedBossDummyBrekables)) {
        if (dummy) dummy->Init();
        co_await Seconds(cadence.scaleInInterval);
    }
    // A countdown that ran while placing may have started the throw already: that throw still holds it.
    if (!cadence.countsWhilePlacing) fireFlag = false;
}

void BossHeldSet::Update() {
    if (fireFlag) return;
    rotationTimer += Time::Delta();
    if (rotationTimer < rotationDuration) return;
    rotationTimer = 0;
    fireFlag = true;
    // A set that is not thrown leaves fireFlag true, and since only Fire schedules another set,
    // the cycle rests here.
    if (ThrowsWhenReady()) Start(Fire());
}

Routine BossHeldSet::Fire() {
    const Cadence cadence = Timing();
    for (const Ref<BossDummyBrekable> dummy : std::vector(spawnedBossDummyBrekables)) {
        if (dummy) {
            // Taken off the list before the throw, so that BossShieldBreakable::LateUpdate stops
            // carrying it round the ring. The loop walks a copy to allow this.
            std::erase(spawnedBossDummyBrekables, dummy);
            ThrowDummy(*dummy);
        }
        // Runs for a lost dummy too, so the revolver turns past the empty slot and stays in step
        // with the index.
        AfterThrow();
        co_await Seconds(cadence.betweenThrows);
    }
    ScheduleNextSet(cadence.nextSetAfter);
}

void BossHeldSet::ScheduleNextSet(float seconds) {
    fireRepeatTween = After(seconds, [this] { PlaceBreakablesAroundBoss(); });
}

Vec2 BossHeldSet::AtThePlane(Vec3 from, bool flat) const {
    Vec3 toPlane = PlayerPosition() - from;
    // Dropping the depth before normalizing gives the throw its full firePower across the field;
    // otherwise a difference in depth would take up part of the length.
    if (flat) toPlane.z = 0;
    return Normalized(toPlane).Flat() * firePower;
}

// The revolver.

Ref<BossDummyBrekable> BossRevolver::PlaceDummy(int index) {
    const float angle = kRevolverFirstAngle + static_cast<float>(index) * 360 / static_cast<float>(shieldCount);
    Ref<BossDummyBrekable> dummy = HoldDummy(Position() + DirectionAt(angle) * radius, rotationParent);
    FaceAwayFrom(dummy->Object(), Position());
    return dummy;
}

void BossRevolver::ThrowDummy(BossDummyBrekable& dummy) {
    dummy.Throw(AtThePlane(dummy.Position(), false));
}

void BossRevolver::AfterThrow() {
    if (!rotationParent) return;
    Tweens::RotateLocal(*rotationParent, {0, 0, kRevolverTurn}, kRevolverTurnTime, Tweens::Turn::Beyond360)
        .Relative()
        .SetEase(Ease::Linear);
}

// The orbiting ring.

Ref<BossDummyBrekable> BossShieldBreakable::PlaceDummy(int index) {
    const float angle = static_cast<float>(index) * 360 / static_cast<float>(shieldCount);
    Ref<BossDummyBrekable> dummy = HoldDummy(Position() + DirectionAt(angle) * radius, Object());
    FaceAwayFrom(dummy->Object(), Position());
    return dummy;
}

void BossShieldBreakable::LateUpdate() {
    const Vec3 center = Position();
    for (const Ref<BossDummyBrekable>& dummy : spawnedBossDummyBrekables) {
        if (!dummy) continue;
        OrbitClockwise(dummy->Object(), center, rotationSpeed * Time::Delta());
    }
}

void BossShieldBreakable::ThrowDummy(BossDummyBrekable& dummy) {
    // The direction is the dummy's own right axis at this moment, so it depends on how the dummy
    // is facing and not on where the player is.
    dummy.Throw(dummy.Object().Right().Flat() * firePower);
}

// The row.

void BossDownLabyrent::OnStarted() {
    middleCenterY = ScreenPoint(0, 0.625f).y;
    leftX = ScreenPoint(0.15f, 0).x;
    rightX = ScreenPoint(0.85f, 0).x;
}

Ref<BossDummyBrekable> BossDownLabyrent::PlaceDummy(int index) {
    // Six dummies get shares 0, 0.2, 0.4 up to 1, from the left edge to the right one. A lone
    // dummy takes the left end, which also avoids dividing by zero.
    const float share = shieldCount > 1 ? Clamp01(static_cast<float>(index) / static_cast<float>(shieldCount - 1)) : 0;
    return HoldDummy({leftX + (rightX - leftX) * share, middleCenterY}, {});
}

void BossDownLabyrent::ThrowDummy(BossDummyBrekable& dummy) {
    dummy.Throw(AtThePlane(dummy.Position(), true), false);
}

// The points.

void BossMultipleProjectThrower::OnCreated() {
    // Ties the size of the set to the points, because PlaceDummy looks up one point for each index
    // and at() throws when there is none.
    shieldCount = Count(spawningPoses);
}

Ref<BossDummyBrekable> BossMultipleProjectThrower::PlaceDummy(int index) {
    return HoldDummy(spawningPoses.at(index)->Position(), {});
}

void BossMultipleProjectThrower::ThrowDummy(BossDummyBrekable& dummy) {
    dummy.Throw(AtThePlane(dummy.Position(), false));
}

void BossMultipleProjectThrower::ScheduleNextSet(float seconds) {
    After(seconds, [this] { PlaceBreakablesAroundBoss(); });
}
