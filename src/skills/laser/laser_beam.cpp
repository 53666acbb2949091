/*
 * Spawns a column of laser beams in repeated rounds and runs each beam while it lives. Cycle
 * spreads the beams over a band of the gameplay area, then waits out their lifetime and the
 * cooldown. Each beam comes from the pool of its look and returns there when its timer ends or the
 * game does. While active it casts a ray every frame, draws the line to the hit point or to its
 * full length, and hurts what it touches at fixed intervals.
 */
#include "skills/laser/laser_beam.h"

#include "breakables/targets.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "plane/control/plane_gameplay_area.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kInset = 0.05f;
constexpr float kBandLow = 0.5f;  // of the area's height, for a plane that faces up
constexpr float kBandHigh = 0.8f;
constexpr float kTickInterval = 0.75f;
constexpr int kLaserTopLevel = 4;  // the last look that has a pool of its own

std::string PoolOf(int lookLevel) {
    return "Laser_" + std::to_string(lookLevel);
}

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
    for (const auto& system : systems) {
        // Systems already in the wanted state are skipped, so Update can call this every frame
        // without restarting them.
        if (!system || system->IsPlaying() == play) continue;
        play ? system->Play() : system->Stop();
    }
}
}  // namespace

void LaserBeam::OnStarted() {
    // Fetched before the base class starts, because Cycle reads the area at once.
    gameplayArea = Get<PlaneGameplayArea>();
    CycleSkill::OnStarted();
}

Routine LaserBeam::Cycle() {
    while (true) {
        const Bounds area = gameplayArea->Bounds();
        // A plane that faces down gets the mirrored band, from 0.2 to 0.5 of the height.
        const float low = FacesUp() ? kBandLow : 1 - kBandHigh;
        const float high = FacesUp() ? kBandHigh : 1 - kBandLow;
        const float start = area.min.y + area.Size().y * low;
        const float end = area.min.y + area.Size().y * high;
        for (int index = 0; index < projectileCount; ++index) {
            // A single beam sits at the start of the band, which also avoids dividing by zero.
            // Three beams get shares 0, 0.5 and 1, which for a plane facing up means 0.5, 0.65 and
            // 0.8 of the area's height.
            const float share = projectileCount == 1 ? 0 : static_cast<float>(index) / (projectileCount - 1);
            SpawnBeam({area.min.x + kInset, start + (end - start) * share});
        }
        NextTurnIn(lifeTime + cooldown);
        co_await Seconds(lifeTime);
        co_await Seconds(cooldown);
    }
}

void LaserBeam::SpawnBeam(Vec3 at) const {
    const int level = SkillManager::Instance()->GetSkillLevel("Laser");
    // Levels below kFirstGrownLevel share look 0, and levels above 4 keep look 4, so the name
    // always fits an existing pool.
    const int lookLevel = level >= kFirstGrownLevel ? std::min(level, kLaserTopLevel) : 0;
    // The quarter turn about y lays the beam's forward axis along x, across the field.
    auto beam = ObjectPooler::Instance()->SpawnFromPool(PoolOf(lookLevel), at, RotationFromEuler({0, 90, 0}));
    beam->Get<Laser>()->Initiliaze(Damage(damageRatio), lifeTime, lookLevel);
}

void Laser::OnStarted() {
    laser = Get<LineRenderer>();
    Effects = Object().GetAllInChildren<ParticleSystem>(Include::Inactive);
    if (HitEffect) Hit = HitEffect->GetAllInChildren<ParticleSystem>(Include::Inactive);
}

void Laser::Initiliaze(float newDamagePerSecond, float newLifeTime, int level) {
    // Remembered because ReturnToPool builds the pool's name from it; another value would send the
    // beam to the wrong pool.
    laserLevel = level;
    GameManager::Instance()->OnGameFail.Add(this, &Laser::KillLaser);
    GameManager::Instance()->OnGameSuccess.Add(this, &Laser::KillLaser);
    damagePerSecond = newDamagePerSecond;
    lifeTime = newLifeTime;
    laserTween = After(lifeTime, [this] {
        // Unsubscribes before going back, so a later game end does not reach a beam that has
        // already returned through its timer.
        GameManager::Instance()->OnGameFail.Remove(this, &Laser::KillLaser);
        GameManager::Instance()->OnGameSuccess.Remove(this, &Laser::KillLaser);
        ReturnToPool();
    });
}

void Laser::KillLaser() {
    // Otherwise the timer could still fire and return the beam a second time. The active check
    // below likewise skips one that is already back.
    if (laserTween) laserTween.Kill();
    if (Object().ActiveSelf()) ReturnToPool();
}

void Laser::ReturnToPool() {
    ObjectPooler::Instance()->ReturnToPool(PoolOf(laserLevel), Object());
}

void Laser::DisablePrepare() {
    if (laser) laser->SetEnabled(false);
    UpdateSaver = true;
    PlayAll(Effects, false);
}

void Laser::Update() {
    // Uses the scale that SetLength worked out on the previous frame.
    if (laser) laser->material.tiling = mainScale;
    if (!laser || UpdateSaver) return;
    const Vec3 forward = Object().Forward();
    // The ray has no length limit; MaxLength only sets where the line ends when nothing is hit.
    const std::optional<RayHit> hit = Physics::Raycast(Position().Flat(), Vec3{forward.x, forward.y}.Flat(),
                                                       std::numeric_limits<float>::infinity(), layerMask);
    if (hit) {
        ShowEnd({hit->point.x, hit->point.y}, true);
        if (HitEffect) {
            const Vec3 point{hit->point.x, hit->point.y};
            const Vec3 normal{hit->normal.x, hit->normal.y};
            const Vec3 at = point + normal * HitOffset;
            HitEffect->SetPosition(at);
            // On the flat screen the effect faces along its up: away from the surface, back toward the beam.
            const Vec3 facing = point + normal - at;
            // The facing vector equals the normal times 1 - HitOffset, so it vanishes at an offset
            // of 1. The old rotation is then kept, since no angle can be taken from it.
            if (useLaserRotation)
                HitEffect->SetRotation(Object().Rotation());
            else if (Length(facing) > 1e-5f)
                HitEffect->SetRotation(RotationFromEuler({0, 0, AngleOf(facing) - 90}));
        }
        PlayAll(Effects, true);
        auto target = hit->collider->Get<IHitable>();
        // One timer serves the whole beam, so moving on to another target brings no earlier hit.
        // After a hit at 10 seconds the next comes just past 10.75, again for the full
        // damagePerSecond value.
        if (target && lastHitTime < Time::Now() - kTickInterval) {
            lastHitTime = Time::Now();
            target->Hit(damagePerSecond, Object());
        }
    } else {
        ShowEnd(Position() + forward * MaxLength, false);
        PlayAll(Hit, false);
    }
    // The line is switched on only after its ends are set, so it never appears at an old position.
    // LaserSaver lets this happen once.
    if (!laser->IsEnabled() && !LaserSaver) {
        LaserSaver = true;
        laser->SetEnabled(true);
    }
}

void Laser::ShowEnd(Vec3 end, bool onTarget) {
    laser->SetEnds(Position(), end);
    SetLength(Distance(Position(), end));
    // On a hit, Update places the effect itself, with its offset from the surface.
    if (HitEffect && !onTarget) HitEffect->SetPosition(end);
}

void Laser::SetLength(float length) {
    // Tiling grows with the beam, so the texture repeats instead of stretching: twice the length
    // gives twice the repeats.
    mainScale.x = MainTextureLength * length;
    noiseScale.x = NoiseTextureLength * length;
}
