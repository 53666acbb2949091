/*
 * Sweeps the boss to one side, across to the other and back, while a second routine drops balls in
 * pairs. Execute waits for the sweep and then stops the drops, so the tween alone sets how long
 * the move lasts. The spline positioner is off meanwhile, leaving the position to the tween. Both
 * the end of Execute and Kill put the positioner back and hide the portals.
 */
#include "bosses/moves/balls/boss_snake_shape_drop.h"

#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "engine/math/random.h"
#include "engine/scene/spline_path.h"
#include "engine/tween/tweens.h"

namespace {
constexpr int kPairsInABurst = 13;
constexpr float kBurstPause = 0.65f;
constexpr float kPopInTime = 0.1f;
}  // namespace

float BossSnakeShapeDropBrekableBehaviour::ComputePathLength(const std::vector<Vec3>& points) {
    return BossDashBehaviour::ComputePathLength(points);
}

void BossSnakeShapeDropBrekableBehaviour::ReCalculateBehaviour(float baseHealthMultiplier, float newHealthMultiplier,
                                                               float speedMultiplier) {
    baseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * baseHealthMultiplier;
    healthMultiplier = newHealthMultiplier;
    // The speed is scaled in place and compounds over calls, while the two health values are
    // replaced.
    speed *= speedMultiplier;
}

void BossSnakeShapeDropBrekableBehaviour::ShowPortals(bool shown) {
    for (const Ref<SceneObject>& portal : portalTransfomrs) SetShown(portal, shown);
}

Routine BossSnakeShapeDropBrekableBehaviour::Execute(Ref<Boss> /*owner*/) {
    const Ref<SplinePositioner> positioner = Get<SplinePositioner>();
    // Remembered so that a positioner that was already off is not switched on afterwards.
    positionerWasOn = positioner && positioner->IsEnabled();
    if (positioner) positioner->SetEnabled(false);
    ShowPortals(true);
    const Vec3 p = Position();
    const Vec3 side{moveHorizontalDistance, 0};
    // With a distance of 3 the legs are 3, 6 and 3 long, 12 in all, so a speed of 4 makes one pass
    // last 3 seconds.
    const std::vector<Vec3> path{p, p + side, p - side, p};
    const RoutineHandle drops = Start(SpawnSnakeShapeBreakable());
    // A repeat count of zero or less still gives one pass.
    tween = Tweens::Path(Object(), path, ComputePathLength(path) / speed)
                .SetEase(Ease::Linear)
                .SetLoops(std::max(repatCount, 1));
    const Tween sweep = tween;
    co_await sweep;
    // The drop routine has no end of its own.
    drops.Stop();
    if (positioner && positionerWasOn) positioner->SetEnabled(true);
    ShowPortals(false);
}

Routine BossSnakeShapeDropBrekableBehaviour::SpawnSnakeShapeBreakable() {
    float timer = 0;
    int pairs = 0;
    while (true) {
        timer += Time::Delta();
        if (timer > 1 / spawnRate) {
            timer = 0;
            Spawn({horizontalDistance, 0});
            Spawn({-horizontalDistance, 0});
            if (++pairs >= kPairsInABurst) {
                // After 13 pairs the drops pause, which leaves a gap between bursts. The timer
                // stands at zero throughout, so the next pair still needs a full interval.
                co_await Seconds(kBurstPause);
                pairs = 0;
                co_await NextFrame();
            }
        }
        co_await NextFrame();
    }
}

void BossSnakeShapeDropBrekableBehaviour::Spawn(Vec3 offset) {
    const float base = InCampaign() ? BrekableSpawner::Instance()->currentHealth : baseHealth;
    // With a multiplier of 2 the factor lies between 1.5 and 2.5, so a base of 100 gives 150 to
    // 250 health.
    const float factor = Random().Range(0.75f * healthMultiplier, 1.25f * healthMultiplier);
    Ref<Brekable> ball = TakeBall(BreakableSizeType::SMALL, Position() + offset, AtLeastOne(base * factor));
    if (!ball) return;
    // Set to nothing first, so that the tween makes the ball grow into view.
    ball->Object().SetLocalScale(0);
    Tweens::Scale(ball->Object(), 1, kPopInTime);
    ball->InitiliazeRigidbody({0, -verticalSpeed}, false);
}

void BossSnakeShapeDropBrekableBehaviour::Kill() {
    StopAllRoutines();
    // The sweep is a tween, not a routine, so stopping the routines would leave it moving the
    // boss.
    tween.Kill();
    // A stopped Execute never reaches its own closing lines, so their work is done here.
    if (Ref<SplinePositioner> positioner = Get<SplinePositioner>(); positioner && positionerWasOn)
        positioner->SetEnabled(true);
    ShowPortals(false);
}
