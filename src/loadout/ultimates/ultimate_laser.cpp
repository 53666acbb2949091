/*
 * Casts a beam straight ahead from the object, draws it, and damages what it crosses. Update does
 * nothing until laser is set, so Initiliaze has to run first. Drawing and effects follow on each
 * frame that is not frozen, but damage waits for a tick, and lastHitTime carries the time of the
 * last one between frames.
 */
#include "loadout/ultimates/ultimate_laser.h"

#include "breakables/targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace {
constexpr float kTickTime = 0.25f;
}

void UltimateLaser::Initiliaze(float damage) {
    damagePerSecond = damage;
    laser = Get<LineRenderer>();
    // Starts below zero so that the first frame with a hit deals damage at once.
    lastHitTime = -1;
}

void UltimateLaser::PlayAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system->IsPlaying()) system->Play();
    }
}

void UltimateLaser::Update() {
    if (!laser || UpdateSaver) return;
    Vec3 start = Position();
    Vec3 direction = Object().Forward();
    Vec3 end = start + direction * kLength;
    laser->SetEnds(start, end);

    std::vector<RayHit> hits = Physics::RaycastAll(start.Flat(), direction.Flat(), kLength, layerMask);
    if (hits.empty()) {
        HitEffect->SetPosition(end);
        for (const Ref<ParticleSystem>& system : Hit) system->Stop();
        PlayAll(Effects);
        return;
    }

    // The beam pierces: everything on its line is burnt, and the spark sits on the nearest.
    bool ticks = lastHitTime < Time::Now() - kTickTime;
    if (ticks) {
        for (const RayHit& hit : hits) {
            // One tick carries a quarter second's share: 40 damage per second gives 10 per hit.
            if (auto target = hit.collider->Object().Get<IHitable>())
                target->Hit(damagePerSecond * kTickTime, Object());
        }
        lastHitTime = Time::Now();
    }
    const RayHit& nearest = *std::ranges::min_element(hits, {}, &RayHit::distance);
    Vec2 spark = nearest.point + nearest.normal * HitOffset;
    HitEffect->SetPosition({spark.x, spark.y, 0});
    PlayAll(Effects);
    PlayAll(Hit);
}
