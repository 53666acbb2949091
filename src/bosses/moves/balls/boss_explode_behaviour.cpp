/*
 * Repeats one attack until it is killed: a dummy is placed on each arm, the arms hold them for a
 * while, then swing up, and each dummy still there bursts into small balls. Destroying a dummy in
 * time therefore spares the player its burst. ReCalculateBehaviour changes the number of balls,
 * the dummies' health and the wait, and the running loop picks the new values up as it reaches
 * them.
 */
#include "bosses/moves/balls/boss_explode_behaviour.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"

namespace {
constexpr float kFirstWait = 0.25f;
constexpr float kReach = 1.25f;  // from the arm to its dummy
constexpr float kSwingSpeed = 5;
constexpr float kRest = 2.5f;
constexpr float kArmHealth = 10;  // balls of the level
constexpr float kBallHealth = 1.5f;
constexpr float kHoldTime = 4;
}  // namespace

void BossExplodeBehaviour::OnStarted() {
    if (InCampaign()) armHealth = kArmHealth * BrekableSpawner::Instance()->currentHealth;
    // Overwrites any earlier wait, so ReCalculateBehaviour must come after this for its own to
    // hold.
    waitTime = kHoldTime;
}

void BossExplodeBehaviour::ReCalculateBehaviour(float explodeCountMultiplier, float armHealthMultiplier, float wait) {
    // Rounded up, and scaled in place: 6 at 1.25 becomes 8, and a second such call gives 10.
    explodeCount = CeilToInt(static_cast<float>(explodeCount) * explodeCountMultiplier);
    armHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * armHealthMultiplier;
    waitTime = wait;
}

Ref<BossDummyBrekable> BossExplodeBehaviour::PlaceOn(SceneObject& arm, float side) {
    // As a child of the arm, the dummy is carried along by the swing.
    SceneObject& dummy = Instantiate(dummyBreakablePrefab, arm.Position(), arm.Rotation(), arm);
    dummy.SetPosition(arm.Position() + Vec3(side * kReach, 0));
    return dummy.Get<BossDummyBrekable>();
}

// An arm points along its +x, in the plane of the field.
Routine BossExplodeBehaviour::ExplodeRoutine() {
    for (;;) {
        co_await Seconds(kFirstWait);
        const Quat leftRest = leftArm->Rotation();
        const Quat rightRest = rightArm->Rotation();
        const std::array<Ref<BossDummyBrekable>, 2> dummies{PlaceOn(*leftArm, 1), PlaceOn(*rightArm, -1)};
        for (const Ref<BossDummyBrekable>& dummy : dummies) dummy->SetHealth(armHealth);
        for (const Ref<BossDummyBrekable>& dummy : dummies) dummy->Init();
        co_await Seconds(waitTime);

        // The arms swing up to throw what they hold.
        const Vec3 leftPointing = leftArm->Right();
        const Vec3 rightPointing = rightArm->Right();
        // At a speed of 5 the swing lasts about 0.2 seconds. It blends from the directions saved
        // above, not from the current ones, so its progress follows the timer alone.
        for (float timer = 0; timer < 1;) {
            timer += Time::Delta() * kSwingSpeed;
            leftArm->SetAngle(AngleOf(Lerp(leftPointing, kUp, timer)));
            rightArm->SetAngle(AngleOf(Lerp(rightPointing, kUp, timer)));
            co_await NextFrame();
        }
        for (const Ref<BossDummyBrekable>& dummy : dummies) {
            // A dummy destroyed meanwhile reads as null.
            if (!dummy) continue;
            Explode(dummy->Position());
            // Comes after the burst, which needs the dummy's position.
            dummy->HitByPercent(100);
        }
        leftArm->SetRotation(leftRest);
        rightArm->SetRotation(rightRest);
        co_await Seconds(kRest);
    }
}

void BossExplodeBehaviour::Explode(Vec3 position) {
    SprayBalls(BreakableSizeType::SMALL, position, AtLeastOne(kBallHealth * PlayerDps()), explodeCount);
}
