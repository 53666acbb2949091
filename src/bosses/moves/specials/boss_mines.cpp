/*
 * Runs two boss attacks built from pooled balls: mines that burst into shrapnel, and rows of
 * falling stones. Execute rolls one health value per run and launches the balls at short
 * intervals. From then on each mine and each piece of shrapnel is steered by its own routine,
 * while a stone just falls and carries its own timer. A ball can be shot down and handed out again
 * at any moment, so later steps hold a Lifetime, or a timer bound to that life, and do nothing
 * once it is over.
 */
#include "bosses/moves/specials/boss_mines.h"

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kPopInTime = 0.3f;
constexpr float kThrowInterval = 0.2f;
constexpr float kAfterTheBursts = 4;  // 1 s, then 3 s more for the shrapnel
constexpr float kShakeStrength = 0.5f;
constexpr float kShrapnelHealth = 0.25f;  // of a mine's
constexpr float kShrapnelStart = 0.3f;
constexpr float kFountainTilt = 0.5f;
constexpr float kShrapnelDamping = 0.5f;
constexpr float kShrapnelSpin = 180;
constexpr float kFallenBelow = -10;
constexpr float kShrapnelLife = 15;
constexpr float kStoneLife = 10;
constexpr float kAfterTheWings = 1;

void PopIn(SceneObject& ball) {
    // Read before the scale is set to 0, since it is the size to grow back to.
    const Vec3 scale = ball.LocalScale();
    ball.SetLocalScale(0);
    Tweens::Scale(ball, scale, kPopInTime).SetEase(Ease::OutBack);
}

}  // namespace

// Mines.

void BossClusterMinesSequence::CalculateDamage() {
    // Used as the mines' health: 1.5 to 5 seconds of the player's damage.
    calculatedDamage = HealthFromPlayerDamage(1.5f, 5);
}

void BossClusterMinesSequence::ReCalculateBehaviour(float spawnTimeMultiplier, int /*bulletCountDelta*/,
                                                    int spawnCountDelta, float bulletSpeedMultiplier) {
    mineCount += spawnCountDelta;
    explosionForce *= bulletSpeedMultiplier;
    warningDuration *= spawnTimeMultiplier;
}

Routine BossClusterMinesSequence::Execute(Ref<Boss> /*owner*/) {
    CalculateDamage();
    activeMines.clear();
    activeShrapnels.clear();
    for (int i = 0; i < mineCount; ++i) {
        // A world position, not one relative to the boss: by default within 3 units of (0, -1.5).
        const Vec3 target = Vec3(0, areaCenterY) + Vec3(Random().InsideUnitCircle() * areaRadius);
        if (Ref<Brekable> mine = TakeBall(mineType, Position(), calculatedDamage)) {
            const Lifetime life(mine->Object());
            activeMines.push_back(life);
            PopIn(mine->Object());
            if (mine->rb) {
                // Kinematic, so that gravity does not pull against the tween that carries the
                // mine.
                mine->rb->type = BodyType::Kinematic;
                mine->rb->velocity = {};
            }
            // Not awaited: the mines travel and burst independently while the next are thrown.
            Start(HandleMineLifecycle(life, target));
        }
        co_await Seconds(kThrowInterval);
    }
    // A fixed wait, not tied to the mines themselves. With the defaults it is 3 * 0.2 + 4 + 1.5 =
    // 6.1 s after the last throw.
    co_await Seconds(static_cast<float>(mineCount) * kThrowInterval + kAfterTheBursts + warningDuration);
}

Routine BossClusterMinesSequence::HandleMineLifecycle(Lifetime mine, Vec3 targetPos) {
    // Time from distance, so near and far mines share an average speed: 6 units at 6 take 1 s.
    const float duration = Distance(mine->Position(), targetPos) / mineTravelSpeed;
    Tweens::Move(*mine, targetPos, duration).SetEase(Ease::OutQuad);
    Tweens::Rotate(*mine, {0, 0, 360}, duration, Tweens::Turn::Beyond360);
    co_await Seconds(duration);
    // The mine may have been shot down on the way, and the ball may already serve elsewhere.
    if (!mine) co_return;
    Tweens::ShakeScale(*mine, warningDuration, kShakeStrength);
    co_await Seconds(warningDuration);
    // A mine shot down during its warning ends here and does not burst.
    if (!mine) co_return;
    // Bursts first, while the mine's position is still its own, and then gives the ball back.
    Explode(mine->Position());
    mine->Get<Brekable>()->Dispose();
}

void BossClusterMinesSequence::Explode(Vec3 centerPos) {
    if (shrapnelCount <= 0) return;
    // A quarter of a mine's health: 40 gives pieces of 10.
    const float health = calculatedDamage * kShrapnelHealth;
    for (float angle : RingAngles(0, shrapnelCount)) {
        const Vec3 direction = DirectionAt(angle);
        Ref<Brekable> piece = TakeBall(shrapnelType, centerPos + direction * kShrapnelStart, health);
        if (!piece) continue;
        const Lifetime life(piece->Object());
        activeShrapnels.push_back(life);
        if (piece->rb) {
            piece->rb->type = BodyType::Dynamic;
            piece->rb->gravityScale = gravityMultiplier;
            piece->rb->linearDamping = kShrapnelDamping;
            // With the default force of 5, pieces leave at speeds between 4 and 6.
            const float force = explosionForce * Random().Range(0.8f, 1.2f);
            // The upward tilt bends the ring into a fountain: a piece going right, (1, 0), leaves
            // along about (0.89, 0.45). Normalizing afterwards keeps the tilt from changing the
            // speed, so the piece going straight down is as fast as the others.
            piece->rb->velocity = Normalized(direction + Vec3(0, kFountainTilt)).Flat() * force;
            piece->rb->angularVelocity = Random().Range(-kShrapnelSpin, kShrapnelSpin);
        }
        Start(MonitorShrapnelFall(life));
    }
}

Routine BossClusterMinesSequence::MonitorShrapnelFall(Lifetime piece) {
    // Ends when the piece is shot down, falls below -10, or has been out for 15 s, which catches
    // pieces that come to rest higher up.
    for (float timer = 0; piece && piece->Position().y > kFallenBelow && timer < kShrapnelLife; timer += Time::Delta())
        co_await NextFrame();
    if (piece) piece->Get<Brekable>()->Dispose();
}

void BossClusterMinesSequence::Kill() {
    // The routines would have disposed of the balls, so once they are stopped it has to be done
    // here. Lives that ended earlier are still listed, and the check skips them.
    StopAllRoutines();
    for (const std::vector<Lifetime>* list : {&activeMines, &activeShrapnels}) {
        for (const Lifetime& ball : *list) {
            if (ball) ball->Get<Brekable>()->Dispose();
        }
    }
    activeMines.clear();
    activeShrapnels.clear();
}

// Stones.

void BossGatekeeperSequence::CalculateDamage() {
    calculatedDamage = HealthFromPlayerDamage(1.5f, 5);
}

void BossGatekeeperSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int bulletCountDelta,
                                                  int /*spawnCountDelta*/, float /*bulletSpeedMultiplier*/) {
    // Makes the top row denser, not wider: its width is shared out among the stones.
    topStoneCount += bulletCountDelta;
}

Routine BossGatekeeperSequence::Execute(Ref<Boss> /*owner*/) {
    CalculateDamage();
    activeStones.clear();
    // The row runs from right to left. With the defaults, 8 stones over 6 units go from +3 to -3,
    // about 0.86 apart. The row's x is fixed here, but its height follows the boss.
    const float topStartX = Position().x + topRowWidth / 2;
    // At least 1, so that a single stone does not divide by zero; it then falls at the right end.
    const float topSpacing = topRowWidth / static_cast<float>(std::max(1, topStoneCount - 1));
    for (int i = 0; i < topStoneCount; ++i) {
        SpawnAndDrop(topStoneType, {topStartX - topSpacing * static_cast<float>(i), Position().y + topRowOffsetY});
        co_await Seconds(spawnDelay);
    }
    // The wings grow outwards in mirrored pairs: by default at 3, 4, 5 and 6 units to either side
    // of the boss.
    const float wingSpacing = sideWingWidth / static_cast<float>(std::max(1, sideStoneCount - 1));
    for (int j = 0; j < sideStoneCount; ++j) {
        const Vec3 boss = Position();
        const float along = wingSpacing * static_cast<float>(j);
        SpawnAndDrop(sideStoneType, {boss.x + sideOffsetX - sideWingWidth / 2 + along, boss.y + sideOffsetY});
        SpawnAndDrop(sideStoneType, {boss.x - sideOffsetX + sideWingWidth / 2 - along, boss.y + sideOffsetY});
        co_await Seconds(spawnDelay);
    }
    co_await Seconds(kAfterTheWings);
}

void BossGatekeeperSequence::SpawnAndDrop(BreakableSizeType size, Vec3 pos) {
    Ref<Brekable> stone = TakeBall(size, pos, calculatedDamage);
    if (!stone) return;
    activeStones.emplace_back(stone->Object());
    if (stone->rb) {
        // Stopped before it turns dynamic, so the stone falls from rest.
        stone->rb->velocity = {};
        stone->rb->angularVelocity = 0;
        stone->rb->type = BodyType::Dynamic;
    }
    // Only this life of the stone: once shot down it may be out again as somebody else's.
    stone->AfterInThisLife(kStoneLife, [stone] { stone->Dispose(); }).Unscaled();
}

void BossGatekeeperSequence::Kill() {
    StopAllRoutines();
    // Stones already out keep falling; the timer on each one's life disposes of it without this
    // component.
    activeStones.clear();
}
