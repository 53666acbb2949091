/*
 * Steers homing bullets by turning towards the closest target before each move, and ends a
 * lightning bolt after its life time.
 */
#include "plane/bullets/homing_bullets.h"

#include "core/audio/audio_manager.h"
#include "engine/render/particle_system.h"

namespace {
constexpr float kChainLifeTime = 5;
}

void FollowBullet::Update() {
    RotateTowardsTarget(turnSpeed, FindClosestTarget());
    MoveBullet();
}

void ChainBullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    Bullet::Initiliaze(newDamage, plane);
    AudioManager::Instance()->PlaySound(ClipType::LightningBullet, false, false);
    // Bolts come from a pool, so the age of the last flight has to be cleared.
    currentLifeTime = 0;
}

void ChainBullet::Update() {
    FollowBullet::Update();
    currentLifeTime += Time::Delta();
    if (currentLifeTime >= kChainLifeTime) ReturnToPool();
}

void ChainBullet::ChangeColors(Color newColor) {
    for (const Ref<ParticleSystem>& particle : particles) {
        auto& keys = particle->settings.colorOverLife.keys;
        // Recolours the second key only and keeps its alpha, so the fade is unchanged.
        if (keys.size() > 1) keys[1].color = newColor.WithAlpha(keys[1].color.a);
    }
}
