/*
 * Two attacks that move the boss about by themselves and so switch off whatever carries it along
 * its path until they finish. The dash works out its whole route as a list of points before it
 * moves, so the warning line and the tween follow the same points. The phantom repeats a cycle of
 * hiding, moving, appearing and firing, with its physics off while it is faded or fading. Both
 * remember where the boss stood and bring it back there.
 */
#include "bosses/moves/dashes/boss_dashes.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/spline_path.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {
constexpr float kTurnsPerSecond = 4.5f;
constexpr float kLeastDashTime = 0.01f;
constexpr float kBulletLife = 4;

// Does nothing for a boss without a positioner.
void SwitchPathPositioner(SceneObject& boss, bool on) {
    if (Ref<SplinePositioner> positioner = boss.Get<SplinePositioner>()) positioner->SetEnabled(on);
}

}  // namespace

// The dash.

Vec2 BossDashBehaviour::Rotate(Vec2 v, float degrees) {
    return Rotated(Vec3(v), degrees).Flat();
}

float BossDashBehaviour::ComputePathLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (int i = 1; i < Count(points); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Routine BossDashBehaviour::Execute(Ref<Boss> /*owner*/) {
    const Ref<SceneObject> target = PlaneLocator::Instance()->playerPlaneTransform;
    if (!target) co_return;
    runningRoutine.Stop();
    runningRoutine = Start(RunDashRoutine(target));
    // A local copy is awaited because Kill can clear runningRoutine during the wait.
    const RoutineHandle dash = runningRoutine;
    co_await dash;
    runningRoutine = {};
}

Routine BossDashBehaviour::RunDashRoutine(Ref<SceneObject> target) {
    const bool hadPositioner = Object().Has<SplinePositioner>();
    SwitchPathPositioner(Object(), false);
    // Taken before the shake, so that the dash returns to the true place and not to a shaken one.
    const Vec3 start = Position();
    co_await SmoothShake(shakeDuration, startAmplitude, endAmplitude, startFrequency, endFrequency);

    // The plane's position is read after the shake, so the dash aims at where the plane is when
    // the wind-up ends. From here on the route is fixed, and the plane can leave it while the
    // warning shows.
    std::vector<Vec3> points = BuildTwoPhasePath(target->Position());
    if (Count(points) < 2) points = {Position(), target->Position()};
    // The way home is added after the route is built, so it does not count towards
    // maxTotalDistance, though it does count towards the duration.
    points.push_back(start);
    if (warningLine) {
        warningLine->SetEnabled(true);
        warningLine->worldSpace = true;
        warningLine->points = points;
        co_await Seconds(warnShowSeconds);
        warningLine->SetEnabled(false);
        warningLine->points.clear();
    }

    // A route of 60 units at 40 units a second takes 1.5 seconds. The lower bounds prevent a
    // division by zero and a tween of no length.
    const float duration = std::max(kLeastDashTime, ComputePathLength(points) / std::max(dashSpeedUnitsPerSec, 0.01f));
    activeTween.Kill();
    // The turn still needed to bring the boss back to angle 0: at 90 degrees it is 270. Whole
    // turns are added to it, so the spin ends upright.
    const float upright = Repeat(360 - Object().Angle(), 360);
    // Rounded to whole turns, and at least one: 1.5 seconds gives 6.75, so 7 turns.
    const float turns = static_cast<float>(std::max(1, RoundToInt(kTurnsPerSecond * duration)));
    activeTween = Tweens::Sequence(this);
    activeTween.Append(Tweens::Path(Object(), points, duration).SetEase(Ease::Linear));
    activeTween.Join(Tweens::Rotate(Object(), {0, 0, upright + turns * 360}, duration, Tweens::Turn::Beyond360)
                         .Relative()
                         .SetEase(Ease::Linear));
    const Tween dash = activeTween;
    co_await dash;
    if (hadPositioner) SwitchPathPositioner(Object(), true);
}

// The edges of the field, and the height above which the path may not climb.
std::optional<RayHit> BossDashBehaviour::Cast(Vec2 from, Vec2 direction, float distance, float ceiling) const {
    std::optional<RayHit> hit = Physics::Raycast(from, direction, distance, collideLayers);
    if (direction.y <= 0) return hit;
    // The distance along the ray to the ceiling: from height 3 to a ceiling of 4 with direction.y
    // at 0.5 it is 2 units. A start already above the ceiling gives 0.
    const float toCeiling = std::max(0.0f, (ceiling - from.y) / direction.y);
    // An edge met before the ceiling wins; otherwise the ceiling answers as a flat surface facing
    // down, so callers bounce off it like any other.
    if (toCeiling > distance || (hit && hit->distance <= toCeiling)) return hit;
    return RayHit{.point = from + direction * toCeiling, .normal = {0, -1}, .distance = toCeiling};
}

// Builds the route in two phases: a first leg that veers off to one side of the plane, then a leg
// aimed at the plane that bounces until the distance or the bounces run out. Both phases draw on
// one budget of length. The result starts at the boss and has at least two points.
std::vector<Vec3> BossDashBehaviour::BuildTwoPhasePath(Vec3 target) {
    const Vec2 origin = Position().Flat();
    const float ceiling = origin.y + highestRise;
    Vec2 toTarget = target.Flat() - origin;
    // A plane right on top of the boss gives no direction to veer from, so the right is taken.
    if (glm::dot(toTarget, toTarget) < 0.0001f) toTarget = {1, 0};
    float veer = Random().Range(initialAngleMin, initialAngleMax);
    if (Random().Value() < 0.5f) veer = -veer;
    const Vec2 firstLeg = Rotate(UnitOrZero(toTarget), veer);

    float budget = maxTotalDistance;
    std::vector<Vec3> points{Vec3(origin)};
    const float leg = std::min(firstLegMaxDistance, budget);
    Vec2 next;
    float used = leg;
    if (const std::optional<RayHit> hit = Cast(origin, firstLeg, leg, ceiling)) {
        points.emplace_back(hit->point);
        // The next ray starts a little off the surface, or it could hit the same edge again at
        // once.
        next = hit->point + hit->normal * raySkin;
        used = glm::distance(origin, hit->point);
    } else {
        next = origin + firstLeg * leg;
        points.emplace_back(next);
    }
    // With the defaults, a first leg that hits nothing uses 30 of the 80 units and leaves 50.
    budget -= used;
    if (budget <= 0.01f || maxBouncesAfterAim < 0) return points;

    Vec2 direction = UnitOrZero(target.Flat() - next);
    // The first pass is the aimed leg and the others are bounces, so a limit of 3 allows four
    // casts.
    for (int cast = 0; cast <= maxBouncesAfterAim; ++cast) {
        const std::optional<RayHit> hit = Cast(next, direction, budget, ceiling);
        if (!hit) {
            points.emplace_back(next + direction * budget);
            break;
        }
        points.emplace_back(hit->point);
        budget -= glm::distance(next, hit->point);
        if (budget <= 0.01f) break;
        // Mirrors the direction about the surface: (0.6, 0.8) against a normal of (0, -1) becomes
        // (0.6, -0.8).
        direction = UnitOrZero(direction - 2 * glm::dot(direction, hit->normal) * hit->normal);
        next = hit->point + hit->normal * raySkin;
    }
    return points;
}

// Shakes the boss around its local position, moving evenly from the start amplitude and frequency
// to the end ones. A duration of 0 skips the loop, so the division by it is never reached.
Routine BossDashBehaviour::SmoothShake(float duration, float startAmp, float endAmp, float startFreq, float endFreq) {
    const Vec3 base = Object().LocalPosition();
    for (float timer = 0; timer < duration;) {
        timer += Time::Delta();
        const float share = Clamp01(timer / duration);
        const float frequency = startFreq + (endFreq - startFreq) * share;
        const float amplitude = startAmp + (endAmp - startAmp) * share;
        const float noiseX = Noise(Time::Now() * frequency, 0);
        const float noiseY = Noise(0, Time::Now() * frequency);
        // Noise is centred on 0.5, which means no shift: 0.75 at an amplitude of 0.45 moves the
        // boss by 0.225.
        Object().SetLocalPosition(base + Vec3((noiseX - 0.5f) * 2 * amplitude, (noiseY - 0.5f) * 2 * amplitude));
        co_await NextFrame();
    }
    // Removes the last offset, so that repeated shakes do not make the boss drift.
    Object().SetLocalPosition(base);
}

void BossDashBehaviour::Kill() {
    runningRoutine.Stop();
    runningRoutine = {};
    activeTween.Kill();
    // The routine may have been stopped while the warning was on show, before it could clear the
    // line itself.
    if (warningLine) {
        warningLine->SetEnabled(false);
        warningLine->points.clear();
    }
}

// The phantom.

void BossPhantomDashSequence::OnCreated() {
    _allRenderers = Object().GetAllInChildren<SpriteRenderer>(Include::Inactive);
    _bossCollider = Get<Collider>();
    _bossRb = Get<Body>();
}

// Changes the current values, so calls add up: waitAfterAttack goes from 0.5 to 0.45 and then
// 0.405.
void BossPhantomDashSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int /*bulletCountDelta*/,
                                                   int spawnCountDelta, float bulletSpeedMultiplier) {
    dashCount += spawnCountDelta;
    bulletSpeed *= bulletSpeedMultiplier;
    waitAfterAttack *= 0.9f;
}

void BossPhantomDashSequence::PutBoss(Vec3 position) {
    Object().SetPosition(position);
    // Speed left over from before the jump would carry the boss away from its new place.
    if (_bossRb) _bossRb->velocity = {};
}

Routine BossPhantomDashSequence::Execute(Ref<Boss> /*owner*/) {
    // Kept in a member because Kill also has to send the boss back here.
    _initialPos = Position();
    if (splineComponent) splineComponent->SetEnabled(false);
    // Off before the fade begins, so a vanishing boss cannot be touched; it comes back on once the
    // boss is fully visible.
    SetPhysicsState(false);
    co_await FadeBoss(0, fadeDuration);
    for (int dash = 0; dash < dashCount; ++dash) {
        const Ref<SceneObject> player = PlaneLocator::Instance()->playerPlaneTransform;
        const Vec3 anchor = player ? player->Position() : Position();
        const Vec2 away = UnitOrZero(Random().InsideUnitCircle());
        // Keeps the boss inside the area, which can bring it closer than dashDistance: with the
        // plane at (2, 4) and a push of 4 to the right, (6, 4) becomes (2.5, 4).
        const Vec2 at = glm::clamp(anchor.Flat() + away * dashDistance, minArea, maxArea);
        PutBoss({at.x, at.y, Position().z});
        co_await FadeBoss(1, fadeDuration);
        SetPhysicsState(true);
        co_await Seconds(waitBeforeAttack);
        FireShotgun(player);
        co_await Seconds(waitAfterAttack);
        SetPhysicsState(false);
        co_await FadeBoss(0, fadeDuration);
    }
    PutBoss(_initialPos);
    co_await FadeBoss(1, fadeDuration);
    SetPhysicsState(true);
    if (splineComponent) splineComponent->SetEnabled(true);
}

Routine BossPhantomDashSequence::FadeBoss(float targetAlpha, float duration) {
    // The fades are joined, so all renderers change together within one duration. The id lets Kill
    // find the sequence.
    Tween fade = Tweens::Sequence(this).SetId(TweenIdOf(*this));
    for (const Ref<SpriteRenderer>& renderer : _allRenderers) {
        if (renderer) fade.Join(Tweens::Fade(*renderer, targetAlpha, duration));
    }
    co_await fade;
}

void BossPhantomDashSequence::SetPhysicsState(bool isActive) {
    if (_bossCollider) _bossCollider->SetEnabled(isActive);
    if (!_bossRb) return;
    _bossRb->simulated = isActive;
    if (!isActive) {
        _bossRb->velocity = {};
        _bossRb->angularVelocity = 0;
    }
}

void BossPhantomDashSequence::FireShotgun(Ref<SceneObject> target) {
    if (!bulletPrefab || bulletCountPerDash <= 0) return;
    // Without a plane the shot goes straight down, as it does when the boss sits exactly on its
    // target and no direction can be had.
    const Vec3 aimPoint = target ? target->Position() : Position() + kDown;
    Vec2 direction = UnitOrZero((aimPoint - Position()).Flat());
    if (direction == Vec2{}) direction = {0, -1};
    for (float angle : FanAngles(AngleOf(direction), spreadAngle, bulletCountPerDash))
        ShootBullet(FireBullet(bulletPrefab, Position(), angle), angle, bulletSpeed, kBulletLife);
}

void BossPhantomDashSequence::Kill() {
    StopAllRoutines();
    // The fades have to stop before the alpha is set to 1, or a running one would overwrite it.
    Tweens::KillById(TweenIdOf(*this));
    for (const Ref<SpriteRenderer>& renderer : _allRenderers) {
        if (renderer) renderer->color.a = 1;
    }
    SetPhysicsState(true);
    PutBoss(_initialPos);
    if (splineComponent) splineComponent->SetEnabled(true);
}
