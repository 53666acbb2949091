/*
 * Casts a ray along the beam each frame and draws the line to the point struck, or at full length
 * if there is none. A hit also calls OnRayHit, damages the plane if it was struck and starts the
 * effects. The first Update finds the parts, and DisablePrepare sets the flag that ends the
 * casting.
 */
#include "bosses/lasers/enemy_laser.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "plane/health/plane_collider_controller.h"

// May come before the first Update, when the line is still null and the list of effects empty.
void EnemyLaser::DisablePrepare() {
    if (Laser) Laser->SetEnabled(false);
    UpdateSaver = true;
    for (const Ref<ParticleSystem>& effect : Effects) {
        if (effect && effect->IsPlaying()) effect->Stop();
    }
}

void EnemyLaser::Update() {
    if (!found) {
        found = true;
        Laser = Get<LineRenderer>();
        Effects = Object().GetAllInChildren<ParticleSystem>();
    }
    // A frame late, as the length below is that of this frame.
    SetTextureScales();
    if (UpdateSaver) return;

    const Vec3 from = Position();
    const Vec3 forward = Object().Forward();
    // Dropping z shortens the vector, so it is normalized again to keep MaxLength true.
    const Vec2 direction = Normalized(Vec3(forward.x, forward.y)).Flat();
    Laser->points = {from, from + Vec3(direction) * MaxLength};
    if (const std::optional<RayHit> hit = Physics::Raycast(from.Flat(), direction, MaxLength, layerMask)) {
        Laser->points[1] = Vec3(hit->point);
        OnRayHit(hit->point);
        SceneObject& struck = hit->collider->Object();
        if (struck.tag == kPlaneTag) {
            if (Ref<PlaneColliderController> plane = struck.GetInParents<PlaneColliderController>())
                plane->TakeDamage(false);
        }
        for (const Ref<ParticleSystem>& effect : Effects) {
            if (effect && !effect->IsPlaying()) effect->Play();
        }
    }
    SetLength(Distance(Vec3(from.x, from.y), Laser->points[1]));
    // The line is switched on once, after its points are set. If something else disables it later,
    // it stays off.
    if (!Laser->IsEnabled() && !LaserSaver) {
        LaserSaver = true;
        Laser->SetEnabled(true);
    }
}

void EnemyLaser::SetTextureScales() {
    if (Laser) Laser->material.tiling = mainScale;
}

void EnemyLaser::SetLength(float length) {
    // At 0.5 repeats a unit, a beam 12 long shows 6.
    mainScale.x = MainTextureLength * length;
    noiseScale.x = NoiseTextureLength * length;
}

void BasicBossLaser::OnRayHit(Vec2 point) {
    if (hitTransform) hitTransform->SetPosition(Vec3(point));
}
