/*
 * Plays abilities and ultimates on a demonstration's plane without any input. An ability charges
 * its gauge frame by frame, then Cycle awaits the kind's Play and charges again. An ultimate waits
 * for the plane's onUltimateTake, raised when the plane touches a pickup such as
 * UltimateSpawnSample drops. Effects that outlast the call are ended by After or OnDisabled, and
 * pooled objects are remembered with their Life number, because the pool may have handed the same
 * object out again.
 */
#include "loadout/demos/move_samples.h"

#include "core/audio/audio_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/abilities/shockwave_ability.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "plane/bullets/bullet.h"
#include "plane/bullets/bullet_helper.h"

namespace {

constexpr float kFlashTime = 0.1f;
constexpr float kWaveDelay = 0.1f;
constexpr float kWaveRadius = 8;
constexpr float kWaveBounce = 6;
constexpr float kWavePercent = 0.1f;
constexpr Vec3 kBarrierOffset{0, 1.5f, 0};
constexpr float kBarrierGrowth = 1.5f;
constexpr Vec3 kWingmanOffset{-1.6f, -0.5f, 0};
constexpr float kWingmanScale = 2;
constexpr float kWingmanInterval = 0.3f;
constexpr float kWingmanStrongDamage = 1.3f;
constexpr float kGrowTime = 0.2f;
constexpr Vec3 kMuzzleOffset{0, -0.15f, 0};
constexpr float kPickupGrowth = 1.75f;
constexpr float kPickupFall = 3;
constexpr Vec3 kBeamAngles{-90, 90, 0};
constexpr Vec3 kBeamOffset{0, 1, 0};
constexpr float kBeamScale = 2;
constexpr float kRocketScale = 1.5f;
constexpr float kLongestRocketGap = 0.15f;

}  // namespace

// An empty image is accepted and nothing happens. The fade out is chained to the end of the fade
// in, so a whole flash takes 0.2 seconds.
void FlashImage(Ref<Image> image) {
    if (!image) return;
    Tweens::Fade(*image, 1, kFlashTime).OnComplete(&*image, [image] { Tweens::Fade(*image, 0, kFlashTime); });
}

void AbilitySample::OnCreated() {
    Start(Cycle());
}

Routine AbilitySample::Cycle() {
    // Only the first charge lasts firstDelay. With 1 and 3, the first use comes after about one
    // second and each later one about three seconds after the previous Play has finished.
    for (float length = firstDelay;; length = cooldown) {
        for (float timer = 0; timer < length;) {
            timer += Time::Delta();
            // The last frame overshoots, so the ratio is clamped: 3.01 of 3 seconds still shows a
            // gauge of exactly 1.
            if (fillImage) fillImage->fillAmount = length > 0 ? std::clamp(timer / length, 0.0f, 1.0f) : 0;
            co_await NextFrame();
        }
        // This is the number that PlaneAttackSample shows and lowers at each touch. The shockwave
        // opts out through RaisesHealth.
        if (RaisesHealth()) ++demoPlane->health;
        FlashImage(abilityShowImage);
        co_await Play();
    }
}

Routine GhostAbilitySample::Play() {
    planeRenderer->material.ghostBlend = 1;
    // The collider on the renderer's own object, if there is one, is off for as long as the ghost
    // look lasts, so nothing can touch it.
    Ref<Collider> contact = planeRenderer->Object().Get<Collider>();
    if (contact) contact->SetEnabled(false);
    Ref<SpriteRenderer> renderer = planeRenderer;
    // A delayed call, so that a later use's look is ended by the earlier reset, as the game's own ghost does.
    After(lifeTime, [renderer, contact] {
        if (renderer) renderer->material.ghostBlend = 0;
        if (contact) contact->SetEnabled(true);
    });
    // Nothing is awaited, so Cycle starts the next charge at once while the ghost look is still
    // on. With a lifeTime of 2 and a cooldown of 3, the plane is solid again for about the last
    // second of each charge.
    co_return;
}

Routine BarrierAbilitySample::Play() {
    // Under the demonstration, so that they go with it.
    SceneObject& barrier = Instantiate(barrierPrefab, Position() + kBarrierOffset, {}, Object().Parent());
    // Multiplies the template's own scale, so a barrier made at 2 ends at 3.
    barrier.SetLocalScale(barrier.LocalScale() * kBarrierGrowth);
    co_return;
}

Routine AsistantPlaneAbilitySample::Play() {
    SceneObject& wingman = Instantiate(asistantPlanePrefab, Position(), {}, Object().Parent());
    wingman.SetPosition(Position() + kWingmanOffset);
    co_return;
}

Routine ShockWaveAbilitySample::Play() {
    // FlashImage was called just before and needs the same 0.1 seconds to reach full brightness,
    // so the wave goes out at about the peak of the flash.
    co_await Seconds(kWaveDelay);
    ShockWave(Position(), kWaveRadius, kWaveBounce, kWavePercent);
}

void AsistantPlaneSample::OnStarted() {
    Tweens::Scale(Object(), kWingmanScale, kGrowTime).SetEase(Ease::OutBack);
    Start(FireRoutine());
}

void AsistantPlaneSample::Update() {
    // The field itself is used up, so it holds the time left and not the setting. Four seconds
    // leave room for at most 13 volleys at 0.3 seconds each.
    asistantDuration -= Time::Delta();
    if (asistantDuration <= 0) Object().Destroy();
}

Routine AsistantPlaneSample::FireRoutine() {
    for (;;) {
        co_await Seconds(kWingmanInterval);
        // Worked out anew for each volley. Above level 0 a damage of 2 becomes 2.6; with no
        // ability set, or at level 0, it stays 2.
        float factor = myAbilitySO && myAbilitySO->GetCurrentLevel() > 0 ? kWingmanStrongDamage : 1;
        for (const auto& slot : BulletHelper::CalculateBulletPointsAndRots(projectilePoint->Position(),
                                                                           projectilePoint->Rotation(), 3, 0.15f, 1)) {
            ObjectPooler::Instance()->SpawnFromPool("BulletMuzzle", slot.position + kMuzzleOffset, slot.rotation);
            Bullet& bullet = Bullet::Launch("Bullet", slot.position, slot.rotation, damage * factor, Object());
            // Starts from the base speed and not from bulletSpeed, so the multiplier cannot pile
            // up on a bullet that is used again.
            bullet.bulletSpeed = bullet.baseBulletSpeed * bulletSpeedMultiplier;
            bullet.Object().SetLocalScale(bulletSizeMultiplier);
            bullet.overrideOutOfScene = true;
        }
    }
}

void UltimateSpawnSample::OnCreated() {
    Start(SpawnRoutine());
}

Routine UltimateSpawnSample::SpawnRoutine() {
    co_await Seconds(firstDelay);
    // The timer starts full, so the first pickup drops right after firstDelay and the next ones
    // follow spawnTime apart.
    for (float timer = spawnTime;;) {
        timer += Time::Delta();
        if (timer > spawnTime) {
            SceneObject& pickup = Instantiate(ultimateObject, Position(), {}, Object().Parent());
            pickup.SetLocalScale(pickup.LocalScale() * kPickupGrowth);
            timer = 0;
            // Taken before the wait and tested after it, because the plane may catch the pickup in
            // between. The plain reference to the pickup must not be used past that wait.
            Ref<Body> body = pickup.Get<Body>();
            co_await NextFrame();
            // After its hop, it falls quickly onto the plane.
            if (body) body->gravityScale *= kPickupFall;
        }
        co_await NextFrame();
    }
}

void UltimateSample::OnCreated() {
    // demoPlane has to be set before this runs, as it is used untested. The kind's Use runs inside
    // the plane's trigger handling, after the flash has begun.
    demoPlane->onUltimateTake.Add(this, [this] {
        FlashImage(takeEffectImage);
        Use();
    });
}

void LaserUltimateSample::Use() {
    // A catch while a beam still burns gives the old one back first, so this component holds one
    // beam at most.
    ReturnBeam();
    SceneObject& made = *ObjectPooler::Instance()->SpawnFromPool(UltimateLaser::kPoolTag, Position() + kBeamOffset,
                                                                 RotationFromEuler(kBeamAngles));
    made.SetLocalScale(kBeamScale);
    made.SetParent(demoPlane->Object());
    made.Get<UltimateLaser>()->Initiliaze(damage);
    beam = made;
    // Tells this use of the beam from a later one. If a second catch comes at 2 seconds, the first
    // delayed call, at 2.5, finds another life and leaves the new beam to burn until 4.5.
    int life = made.Life();
    After(lifeTime, [this, life] {
        if (beam && beam->Life() == life) ReturnBeam();
    });
}

// The beam is pooled: it must not go down with the demonstration's plane, nor burn on in the next run. When the
// scene itself goes away, the pool goes with it.
void LaserUltimateSample::ReturnBeam() {
    if (!beam) return;
    // The member is emptied before anything else, so a second call finds no beam and does nothing.
    SceneObject& made = *std::exchange(beam, {});
    const Ref<ObjectPooler> pooler = ObjectPooler::Instance();
    if (!pooler) return;
    // Undoes the parent and the scale that Use set, so the next one to take the beam from the pool
    // gets it free and at plain size.
    made.SetParent({});
    made.SetLocalScale(1);
    pooler->ReturnToPool(UltimateLaser::kPoolTag, made);
}

void LaserUltimateSample::OnDisabled() {
    ReturnBeam();
}

void MadKingUltimateSample::Use() {
    // Overlapping uses stack, and each delayed call takes back its own factor. With a multiplier
    // of 2, damage goes 2, 4, 8 and then back through 4 to 2. The multiplier must not be zero,
    // since it is divided out again.
    demoPlane->damage *= multiplier;
    demoPlane->fireRate *= multiplier;
    Ref<PlaneAttackSample> plane = demoPlane;
    // Copied, so that a change of the setting during the effect cannot make the division differ
    // from the multiplication.
    float by = multiplier;
    After(lifeTime, [plane, by] {
        if (!plane) return;
        plane->damage /= by;
        plane->fireRate /= by;
    });
}

void SattetileUltimateSample::Use() {
    Start(RocketRoutine());
}

Routine SattetileUltimateSample::RocketRoutine() {
    for (int sent = 0; sent < rocketCount; ++sent) {
        float side = VisualRandom().Range(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f;
        // Each rocket starts 5 to 8 units to the left or right of the demonstration and 1 to 3
        // units below it.
        Vec3 start = Position() + Vec3{side * VisualRandom().Range(5.0f, 8.0f), VisualRandom().Range(-3.0f, -1.0f), 0};
        Bullet& rocket = Bullet::Launch("Rocket", start, {}, damage, Object());
        rocket.Object().SetLocalScale(kRocketScale);
        rocket.overrideOutOfScene = true;
        rockets.emplace_back(rocket.Object(), rocket.Object().Life());
        // A new random gap for each rocket keeps them from coming in step; twelve of them take at
        // most about 1.8 seconds, give or take frames.
        co_await Seconds(VisualRandom().Range(0.0f, kLongestRocketGap));
        AudioManager::Instance()->PlaySound(ClipType::MissileSpawn, false, false);
    }
}

void SattetileUltimateSample::OnDisabled() {
    const bool sceneGoesOn = static_cast<bool>(ObjectPooler::Instance());  // else the rockets go down with it
    for (const auto& [rocket, life] : rockets) {
        // Takes back only what is still this sender's: the rocket exists, is in the life it was
        // sent in and is still active. Without the life test, a rocket that had landed and been
        // launched by another sender would vanish in flight.
        if (sceneGoesOn && rocket && rocket->Life() == life && rocket->ActiveSelf())
            rocket->Get<Bullet>()->ReturnToPool();
    }
    rockets.clear();
}
