/*
 * Burns a curved beam through the nearest targets ahead, in phases parted by a cooldown.
 * BehaviourRoutine times the phases and LaserRoutine hands each one to BurnPhase, which in every
 * frame finds targets, then draws, then hits if a tick is due. That order matters, because Draw
 * uses its targets without testing them. CurveBeam keeps its points and their velocities between
 * frames, and BurnPhase gets the damage and the search as functions, so another owner can supply
 * its own.
 */
#include "loadout/drones/curve_laser_drone.h"

#include <array>

#include "breakables/targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "plane/control/plane_gameplay_area.h"

namespace {

struct CurveLevel {
    float damageMultiplier, cooldown, lifeTime;
    int targetcount;
};
// One row for each level, counted from 0. At the last, the beam does double damage and burns for
// 10 seconds through up to 7 targets, with a cooldown of 7 before the stats shorten it.
constexpr std::array<CurveLevel, 5> kLevels{
    {{1, 8, 8, 3}, {1, 8, 8, 5}, {1, 8, 10, 5}, {1.5f, 8, 10, 5}, {2, 7, 10, 7}}};

constexpr float kSearchRadius = 10;
constexpr int kSamplesPerSegment = 20;

}  // namespace

// The curve passes through p1 at t 0 and p2 at t 1, while p0 and p3 only shape its bend. For
// evenly spaced points 0, 1, 2 and 3, t 0.5 gives (0 + 9 + 18 - 3) / 16 = 1.5.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
}

// Without this, a new phase would ease in from the shape in which the last one ended.
void CurveBeam::Reset() {
    currentCurvePoints.clear();
    velocities.clear();
    currentHitables.clear();
}

bool CurveBeam::Draw(Vec3 muzzle, LineRenderer& line, float smoothTime) {
    std::vector<Vec3> controls{muzzle};
    for (const Ref<SceneObject>& target : currentHitables) controls.push_back(target->Position());
    // The muzzle alone makes no curve. The eased points are kept, so a beam that finds a target
    // again within the phase sways on from its last shape.
    if (Count(controls) < 2) {
        line.points.clear();
        return false;
    }

    std::vector<Vec3> goals;
    int last = Count(controls) - 1;
    for (int k = 0; k < last; ++k) {
        // The ends have no neighbour, so one is made by mirroring: with the muzzle at 0 and the
        // first target at 3, p0 lies at -3.
        Vec3 p0 = k == 0 ? 2.0f * controls[0] - controls[1] : controls[k - 1];
        Vec3 p3 = k + 1 == last ? 2.0f * controls[last] - controls[last - 1] : controls[k + 2];
        for (int sample = 0; sample < kSamplesPerSegment; ++sample) {
            // Runs from 0 to 0.95, since the end of a segment is the first sample of the next.
            // Only the very last point is added by hand, so three targets give 3 * 20 + 1 = 61
            // points.
            float t = static_cast<float>(sample) / kSamplesPerSegment;
            goals.push_back(GetCatmullRomPosition(t, p0, controls[k], controls[k + 1], p3));
        }
    }
    goals.push_back(controls[last]);

    // New points start where they are going; the others ease towards it, so the beam sways.
    for (int index = Count(currentCurvePoints); index < Count(goals); ++index) {
        currentCurvePoints.push_back(goals[index]);
        velocities.push_back({});
    }
    currentCurvePoints.resize(goals.size());
    velocities.resize(goals.size());
    // The first point is not eased, so the beam stays fixed to the muzzle however fast the drone
    // moves.
    currentCurvePoints[0] = goals[0];
    velocities[0] = {};
    for (int index = 1; index < Count(goals); ++index) {
        currentCurvePoints[index] =
            SmoothDamp(currentCurvePoints[index], goals[index], velocities[index], smoothTime, Time::Delta());
    }
    line.points = currentCurvePoints;
    return true;
}

void CurveBeam::HitTargets(float damage) const {
    for (const Ref<SceneObject>& target : currentHitables) {
        // An earlier hit in this same loop may have destroyed a later target.
        if (!target) continue;
        if (auto hitable = target->Get<IHitable>()) hitable->Hit(damage, {});
    }
}

void CurveLaserDrone::Initiliaze(SceneObject& plane) {
    Drone::Initiliaze(plane);
    Bounds area = plane.Get<PlaneGameplayArea>()->Bounds();
    minMaxHeight = {area.min.y, area.max.y};
    muzzleParticleSystem->Stop();
}

void CurveLaserDrone::GetCurrentData(int level) {
    // A negative level leaves the numbers as they are, and one past the table makes at() throw.
    if (level < 0) return;
    const CurveLevel& values = kLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    lifeTime = values.lifeTime;
    targetcount = values.targetcount;
}

void CurveLaserDrone::ClearData() {
    // Needed when the loop is stopped in mid-phase, because BurnPhase then never reaches its own
    // last lines.
    laserLineRenderer->Object().SetActive(false);
    muzzleParticleSystem->Stop();
}

Routine CurveLaserDrone::BehaviourRoutine() {
    // Drone::Initiliaze starts this loop before minMaxHeight is set; the wait lets the set-up
    // finish before the first search.
    co_await NextFrame();
    // Starts full, so the first beam comes without a cooldown. The timer does not run during a
    // phase: at level 0, with no stat bonus, the beam is on for 8 seconds and then off for 8.
    float timer = TotalCoolDown();
    for (;;) {
        timer += Time::Delta();
        if (timer > TotalCoolDown()) {
            co_await LaserRoutine();
            timer = 0;
        }
        co_await NextFrame();
    }
}

Routine CurveLaserDrone::LaserRoutine() {
    CurveBeamLook look{muzzleParticleSystem, laserLineRenderer, lifeTime, smoothTime, damageTimeStep};
    // Damage() counts as damage per second, so 10 becomes 5 at each half-second tick. It is asked
    // for at every tick, so a stat that changes during the phase counts at once.
    std::function<float()> tickDamage = [this] { return Damage() * damageTimeStep; };
    std::function<void()> findTargets = [this] { FindHitables(); };
    co_await BurnPhase(&beam, look, tickDamage, findTargets);
}

// The look and the functions are taken by value, because the routine goes on over many frames and
// must own them. The beam is only pointed to and has to outlive the phase.
Routine BurnPhase(CurveBeam* beam, CurveBeamLook look, std::function<float()> tickDamage,
                  std::function<void()> findTargets) {
    beam->Reset();
    look.line->Object().SetActive(true);
    look.muzzle->Play();
    float nextDamage = 0;
    for (float phase = 0; phase < look.lifeTime; phase += Time::Delta()) {
        findTargets();
        bool drawn = beam->Draw(look.muzzle->Position(), *look.line, look.smoothTime);
        if (!drawn) {
            look.muzzle->Stop();
        } else if (!look.muzzle->IsPlaying()) {
            look.muzzle->Play();
        }
        // The first frame, at phase 0, does not hit, but the next one does. Each later tick is
        // counted from the last hit, so a hit at 0.02 is followed by one just after 0.52.
        if (phase > nextDamage) {
            nextDamage = phase + look.tickStep;
            beam->HitTargets(tickDamage());
        }
        co_await NextFrame();
    }
    look.line->Object().SetActive(false);
    look.muzzle->Stop();
}

// The nearest targets ahead, within the plane's own part of the screen.
void CurveLaserDrone::FindHitables() {
    bool looksUp = Dot(Object().Up(), kUp) > 0;
    Vec3 here = Position();
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(here.Flat(), kSearchRadius)) {
        SceneObject& target = collider->Object();
        if (!target.Get<IHitable>()) continue;
        float y = target.Position().y;
        // Ahead means higher when the drone looks up and lower when it looks down; a target at
        // exactly the same height is left out.
        if (looksUp ? y <= here.y : y >= here.y) continue;
        if (y < minMaxHeight.x || y > minMaxHeight.y) continue;
        found.push_back(target);
    }
    std::ranges::stable_sort(found, {},
                             [&](const Ref<SceneObject>& target) { return Distance(target->Position(), here); });
    // Cutting after the sort keeps the nearest: of six targets found with a targetcount of 3, the
    // three farthest go.
    if (Count(found) > targetcount) found.resize(targetcount);
    beam.currentHitables = std::move(found);
}
