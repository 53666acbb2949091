/*
 * Fires a plane's volleys on a timer, turns its trigger contacts into lost health or a caught
 * pickup, and keeps dummy balls coming. The plane and the spawner never call each other. The plane
 * tells what touched it by the collider's layer and passes a catch on through onUltimateTake. The
 * spawner remembers the balls it makes, so that disabling it can remove those still there.
 */
#include "loadout/demos/plane_attack_sample.h"

#include "breakables/balls/brekable.h"
#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/ui/text.h"
#include "plane/bullets/bullet.h"
#include "plane/bullets/bullet_helper.h"
#include "plane/health/bloom_flash.h"

namespace {

constexpr float kAngleStep = 3;
constexpr float kSpacing = 0.15f;
constexpr Vec3 kMuzzleOffset{0, -0.15f, 0};
constexpr float kBulletScale = 2;
constexpr Color kHitTint{1, 0, 0, 1};
constexpr float kRandomX = 3;
constexpr float kSpacingRule = 2.5f;
constexpr int kMostDraws = 11;  // new candidates, the last taken however near
constexpr float kLongestShift = 0.15f;

}  // namespace

void PlaneAttackSample::OnCreated() {
    Start(FireRoutine());
}

Routine PlaneAttackSample::FireRoutine() {
    for (float countdown = 1;;) {
        // Counts in volleys and not in seconds: at a fireRate of 2 it falls from 1 to 0 in half a
        // second. A change of fireRate, as MadKingUltimateSample makes, therefore takes effect in
        // the middle of a count.
        countdown -= Time::Delta() * fireRate;
        if (countdown <= 0) {
            countdown = 1;
            Fire();
        }
        co_await NextFrame();
    }
}

void PlaneAttackSample::Fire() {
    auto slots = BulletHelper::CalculateBulletPointsAndRots(startTransform->Position(), startTransform->Rotation(),
                                                            kAngleStep, kSpacing, projectileCount);
    AudioManager::Instance()->PlaySound(ClipType::BulletSpawn, false, true);
    for (const BulletHelper::Slot& slot : slots) {
        ObjectPooler::Instance()->SpawnFromPool("BulletMuzzle", slot.position + kMuzzleOffset, slot.rotation);
        Bullet& bullet = Bullet::Launch("Bullet", slot.position, slot.rotation, damage, Object());
        bullet.overrideOutOfScene = true;
        bullet.bulletSpeed = bullet.baseBulletSpeed;
        // Shares one whole among the volley: with three bullets each carries a third. The division
        // is reached only when there is at least one slot.
        bullet.changeMultilier = 1.0f / Count(slots);
        bullet.Object().SetLocalScale(kBulletScale);
    }
}

void PlaneAttackSample::Update() {
    if (healthText) healthText->text = std::to_string(health);
}

void PlaneAttackSample::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() == Layers::Breakable) {
        FlashBloom(postProcessVolume, kHitTint);
        if (takeDamageFeedback) takeDamageFeedback->Play();
        AudioManager::Instance()->PlaySound(ClipType::TakeDamage, false, false);
        --health;
    } else if (other.GetLayer() == Layers::UltimateObject && !other.Object().IsBeingDestroyed()) {
        // The pickup is marked for destruction before the signal goes out. Together with the test
        // above, this makes a second contact with the same pickup count for nothing.
        other.Object().Destroy();
        onUltimateTake();
    }
}

void FeatureShownBreakableSpawner::OnEnabled() {
    Start(SpawnRoutine());
}

void FeatureShownBreakableSpawner::OnDisabled() {
    for (const Ref<SceneObject>& dummy : createdBreakables) {
        if (dummy) dummy->Destroy();
    }
    createdBreakables.clear();
}

Routine FeatureShownBreakableSpawner::SpawnRoutine() {
    // Starts full, so a first batch appears as soon as the spawner is enabled, and again each time
    // it is enabled anew.
    for (float timer = spawnRate;;) {
        timer += Time::Delta();
        if (timer > spawnRate) {
            for (int dummy = 0; dummy < spawnCount; ++dummy) {
                SpawnOne();
                // The timer stands still during these waits, so two balls can lengthen the period
                // by up to about 0.3 seconds.
                if (randomTimeShift) co_await Seconds(VisualRandom().Range(0.0f, kLongestShift));
            }
            timer = 0;
        }
        co_await NextFrame();
    }
}

Vec3 FeatureShownBreakableSpawner::Candidate() const {
    float x = randomX ? VisualRandom().Range(-kRandomX, kRandomX) : 0;
    x += VisualRandom().Range(-randomXAmount, randomXAmount);
    return spawnPos->Position() + Vec3{x, 0, 0};
}

void FeatureShownBreakableSpawner::SpawnOne() {
    Vec3 position = Candidate();
    // A zero vector stands for no ball yet. A lone ball per batch, or one without the wide random
    // x, is taken where the first draw puts it.
    bool spaced = lastSpawnPos != Vec3{} && spawnCount >= 2 && randomX;
    // With the last ball at x 0 and the same height, a draw at 1 is thrown away and one at 2.6 is
    // kept. The limit on draws keeps an unlucky run from holding up the frame.
    for (int draw = 1; spaced && draw <= kMostDraws && Distance(position, lastSpawnPos) < kSpacingRule; ++draw) {
        position = Candidate();
    }
    lastSpawnPos = position;
    // The dummy has no pool: whatever ends it, it is destroyed, so no run ever meets it.
    SceneObject& dummy = Instantiate(dummyBrekable, position);
    dummy.Get<Brekable>()->Initiliaze(health);
    Ref<SceneObject> made = dummy;
    After(kDummyLifetime, [made] {
        if (made) made->Destroy();
    });
    // Forgets balls that are already gone; otherwise the list would grow for as long as the
    // spawner runs.
    std::erase_if(createdBreakables, [](const Ref<SceneObject>& old) { return !old; });
    createdBreakables.push_back(dummy);
}
