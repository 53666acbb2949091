/*
 * Drives lasers that aim, lock, fire and cool down in a loop. While fireFlag is false, Update
 * counts prepTime and keeps the aim line and the beam on the target; when the time is up it sets
 * the flag, which freezes the aim, and a delayed call shows the beam. RepeatPattern then hides it,
 * waits out the cooldown and clears the flag to start over. BossLaser follows sliding points,
 * BossSingleLaser the player's position.
 */
#include "bosses/moves/lasers/boss_aimed_lasers.h"

#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kAimLineY = -7;
constexpr float kAimSpread = 7;
constexpr float kSlideTime = 1;
constexpr float kLockTime = 0.5f;
constexpr float kAimLinesBack = 0.1f;
constexpr float kSingleLockTime = 0.8f;
constexpr float kSingleFireTime = 0.5f;
constexpr float kHotTime = 0.45f;
constexpr float kHotOpacity = 3;
constexpr float kHotEmission = 35;
constexpr float kFaintEmission = 13;
}  // namespace

void ShowBeam(const Ref<EnemyLaser>& beam, bool shown) {
    SetShown(beam, shown);
}

// Sliding aim.

int BossLaser::Used() const {
    // The shortest list sets the limit, so one index fits all three: a laserCount of 3 with two
    // beams gives 2.
    return std::min({laserCount, Count(lasers), Count(lineRenderers), Count(laserFirePoints)});
}

void BossLaser::Initiliaze() {
    ShowAimLines(false);
    ShowBeams(false, Count(lasers));
    SlideAimPoints();
    ShowAimLines(true);
    initFlag = true;
}

void BossLaser::Kill() {
    StopAllRoutines();
    ShowAimLines(false);
    ShowBeams(false, Count(lasers));
    initFlag = false;
    // Left set, the flag would keep a later step's beams from ever firing again.
    fireFlag = false;
    prepTime = 0;
    // The initFlag check in LaserFirePhase would not stop this pending shot if Initiliaze ran
    // again within the half second of the lock.
    fireStep.Kill();
}

void BossLaser::SlideAimPoints() {
    for (int i = 0; i < std::min(laserCount, Count(laserFirePoints)); ++i) {
        SceneObject& point = *laserFirePoints[i];
        const float from = Random().Range(-kAimSpread, kAimSpread);
        const float to = Random().Range(-kAimSpread, kAimSpread);
        point.SetPosition({from, kAimLineY});
        // The slide takes one second, as long as the default laserPrepDuration, so the points come
        // to rest about when the aim locks. A shorter preparation locks them in mid-slide.
        Tweens::MoveX(point, to, kSlideTime).SetEase(Ease::Linear);
    }
}

void BossLaser::ShowAimLines(bool shown) {
    // Hiding goes through every line, not just the used ones, so none stays lit after laserCount
    // is lowered.
    for (int i = 0; i < (shown ? Used() : Count(lineRenderers)); ++i) lineRenderers[i]->SetEnabled(shown);
}

void BossLaser::ShowBeams(bool shown, int count) {
    for (int i = 0; i < std::min(count, Count(lasers)); ++i) ShowBeam(lasers[i], shown);
}

void BossLaser::Update() {
    if (!initFlag) return;
    // Done before the fireFlag check, so the lines stay attached to a moving boss even while their
    // far ends are locked.
    for (int i = 0; i < Used(); ++i) lineRenderers[i]->points.at(0) = Position();
    if (fireFlag) return;
    prepTime += Time::Delta();
    if (prepTime < laserPrepDuration) return LaserPrepPhase();
    fireFlag = true;
    prepTime = 0;
    fireStep = After(kLockTime, [this] { LaserFirePhase(); });
}

void BossLaser::LaserPrepPhase() {
    for (int i = 0; i < Used(); ++i) {
        lineRenderers[i]->points.at(1) = laserFirePoints[i]->Position();
        AimBeam(lasers[i]->Object(), laserFirePoints[i]->Position());
    }
}

void BossLaser::LaserFirePhase() {
    if (!initFlag) return;
    ShowAimLines(false);
    ShowBeams(true, Used());
    Start(RepeatPattern());
}

Routine BossLaser::RepeatPattern() {
    co_await Seconds(laserActiveDuration);
    ShowBeams(false, Used());
    co_await Seconds(laserCooldownDuration);
    fireFlag = false;
    prepTime = 0;
    SlideAimPoints();
    // Gives Update time to move the far ends to the new points; shown at once, the lines would
    // still mark the last shot.
    co_await Seconds(kAimLinesBack);
    ShowAimLines(true);
}

// Aim on the plane.

void BossSingleLaser::Initiliaze() {
    lineRenderer->SetEnabled(true);
    initFlag = true;
}

void BossSingleLaser::Update() {
    laserFirePoint->SetPosition(PlayerPosition());
    if (!initFlag) return;
    lineRenderer->points.at(0) = Position();
    if (fireFlag) return;
    prepTime += Time::Delta();
    if (prepTime < laserPrepDuration) {
        lineRenderer->points.at(1) = laserFirePoint->Position();
        AimBeam(laser->Object(), laserFirePoint->Position());
        return;
    }
    fireFlag = true;
    prepTime = 0;
    Tweens::Field(*lineRenderer, lineRenderer->material.opacity, kHotOpacity, kHotTime);
    Tweens::Field(*lineRenderer, lineRenderer->material.emission, kHotEmission, kHotTime);
    After(kSingleLockTime, [this] { Fire(); });
}

void BossSingleLaser::Fire() {
    lineRenderer->SetEnabled(false);
    // The beam was last turned during preparation, so its forward axis still points to where the
    // player was just before the lock.
    laser->Get<LineRenderer>()->SetEnds(Position(), laser->Position() + laser->Object().Forward() * laser->MaxLength);
    ShowBeam(laser, true);
    // The brightening tweens last 0.45 seconds and the shot comes 0.8 after the lock, so they have
    // ended and cannot overwrite these values.
    lineRenderer->material.opacity = 1;
    lineRenderer->material.emission = kFaintEmission;
    Start(RepeatPattern());
}

Routine BossSingleLaser::RepeatPattern() {
    co_await Seconds(kSingleFireTime);
    ShowBeam(laser, false);
    co_await Seconds(laserCooldown);
    fireFlag = false;
    prepTime = 0;
    co_await Seconds(kAimLinesBack);
    lineRenderer->SetEnabled(true);
}
