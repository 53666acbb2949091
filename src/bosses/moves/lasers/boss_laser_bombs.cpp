/*
 * Sets out laser bombs in three ways and runs the life of a bomb. A bomb stays dark until
 * Initiliaze arms it; Life then shows the warning lines, switches the lasers on, waits for Sweep
 * to turn them and shrinks the bomb away. The thrown and the laid sequences put out all their
 * bombs first and then arm them together with one lifetime. The falling sequence only drops its
 * bombs at intervals, and a tween destroys each at the end of its fall.
 */
#include "bosses/moves/lasers/boss_laser_bombs.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kWarningTime = 2;
constexpr float kWarningLength = 15;
constexpr float kTurn = 20;
constexpr float kShrinkTime = 0.15f;
constexpr float kThrowTime = 0.25f;
constexpr float kLayInterval = 0.1f;
constexpr float kDropHeight = 1.1f;  // of the screen's height
constexpr float kFallTo = -15;
constexpr float kFallTime = 10;
}  // namespace

// A bomb.

void BossLaserBomb::OnCreated() {
    for (const Ref<SceneObject>& laser : lasers) laser->SetActive(false);
    for (const Ref<LineRenderer>& line : warningLines) line->SetEnabled(false);
}

void BossLaserBomb::Initiliaze(float lifeTime) {
    // Tells the thrower's Kill that this bomb will now end by itself.
    armed = true;
    const float direction = Random().Value() > 0.5f ? 1 : -1;
    for (const Ref<LineRenderer>& line : warningLines) line->SetEnabled(true);
    Start(Life(lifeTime, direction));
}

Routine BossLaserBomb::Life(float lifeTime, float direction) {
    // The ends are set once and do not follow the bomb, so it must be at rest before it is armed.
    for (int i = 0; i < std::min(Count(lasers), Count(warningLines)); ++i)
        warningLines[i]->SetEnds(lasers[i]->Position(), lasers[i]->Position() + lasers[i]->Forward() * kWarningLength);
    co_await Seconds(kWarningTime);
    for (const Ref<LineRenderer>& line : warningLines) line->SetEnabled(false);
    for (const Ref<SceneObject>& laser : lasers) laser->SetActive(true);
    co_await Sweep(lifeTime, direction);
    for (const Ref<SceneObject>& laser : lasers) laser->SetActive(false);
    Tweens::Scale(Object(), 0, kShrinkTime).OnComplete(this, [this] { Object().Destroy(); });
}

Routine BossLaserBomb::Sweep(float lifeTime, float direction) {
    // The turn is 20 degrees over the whole life, whatever its length: a life of 4 seconds gives 5
    // degrees a second.
    Tweens::Rotate(Object(), {0, 0, kTurn * direction}, lifeTime, Tweens::Turn::Beyond360)
        .Relative()
        .SetEase(Ease::Linear);
    co_await Seconds(lifeTime);
}

Routine BossLaserBombRotate::Sweep(float lifeTime, float direction) {
    // Each half turns by rotateSpeed degrees, out and then back to the first angle. With a life of
    // 4 and a rotateSpeed of 90 the bomb turns 90 degrees in 2 seconds and returns in the next 2.
    const float half = lifeTime / 2;
    Tween sweep = Tweens::Sequence(this);
    sweep.Append(Tweens::Rotate(Object(), {0, 0, rotateSpeed * direction}, half, Tweens::Turn::Beyond360)
                     .Relative()
                     .SetEase(Ease::Linear));
    sweep.Append(Tweens::Rotate(Object(), {0, 0, -rotateSpeed * direction}, half, Tweens::Turn::Beyond360)
                     .Relative()
                     .SetEase(Ease::Linear));
    co_await Seconds(lifeTime);
}

// Thrown bombs.

std::vector<Vec3> BossLaserBombBehaviourSequence::RandomPos(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(RandomLowerFieldPoint());
    return points;
}

void BossLaserBombBehaviourSequence::ReCalculateBehaviour(float newLifeTimeMultiplier, int deltaBombCount) {
    // The lifetime multiplier is replaced at each call, while the bomb count builds up.
    lifeTimeMultiplier = newLifeTimeMultiplier;
    bombCount += deltaBombCount;
}

Routine BossLaserBombBehaviourSequence::Execute(Ref<Boss> /*owner*/) {
    const float lifeTime = BombLifeTime();
    const std::vector<Vec3> points = RandomPos(bombCount);
    thrown.clear();
    for (int i = 0; i < bombCount; ++i) {
        SceneObject& bomb = Instantiate(bossLaserBombPrefab, Position());
        Tweens::Move(bomb, points[i], kThrowTime).SetEase(Ease::OutSine);
        thrown.push_back(bomb.Get<BossLaserBomb>());
        // Waits out the whole flight, so each bomb has landed before the next is thrown, and the
        // last before the arming fixes its warning lines. Four bombs take one second.
        co_await Seconds(kThrowTime);
    }
    for (const Ref<BossLaserBomb>& bomb : thrown) {
        if (bomb) bomb->Initiliaze(lifeTime);
    }
    // The bombs also spend two seconds on their warning, so they are still in the field when this
    // returns.
    co_await Seconds(lifeTime);
}

void BossLaserBombBehaviourSequence::Kill() {
    StopAllRoutines();
    // A boss that dies while throwing would leave its bombs unarmed in the field for good.
    for (const Ref<BossLaserBomb>& bomb : std::exchange(thrown, {})) {
        // Armed bombs are left to their own Life routine, which ends by destroying them.
        if (bomb && !bomb->Armed()) bomb->Object().Destroy();
    }
}

// Laid bombs.

void BossLaserBombBehaviourRotateSequence::ReCalculateBehaviour(float newLifeTimeMultiplier, int deltaBombCount) {
    lifeTimeMultiplier = newLifeTimeMultiplier;
    bombCount += deltaBombCount;
}

Routine BossLaserBombBehaviourRotateSequence::Execute(Ref<Boss> /*owner*/) {
    const float lifeTime = BombLifeTime();
    _activeBombs.clear();
    for (int i = 0; i < bombCount; ++i) {
        _activeBombs.push_back(Instantiate(bossLaserBombPrefab, Position()).Get<BossLaserBombRotate>());
        co_await Seconds(kLayInterval);
    }
    for (const Ref<BossLaserBombRotate>& bomb : _activeBombs) {
        if (bomb) bomb->Initiliaze(lifeTime);
    }
    // Covers the warning and the sweep, so only the short shrink is left when the move ends.
    co_await Seconds(lifeTime + kWarningTime);
}

void BossLaserBombBehaviourRotateSequence::Kill() {
    StopAllRoutines();
    for (const Ref<BossLaserBombRotate>& bomb : std::exchange(_activeBombs, {})) {
        if (!bomb) continue;
        // Armed bombs go as well here, unlike the thrown ones. Their tweens are stopped first, so
        // that none goes on turning or shrinking an object about to be destroyed.
        Tweens::Kill(bomb->Object());
        bomb->Object().Destroy();
    }
}

// Falling bombs.

void BossRotateLaserBombBehaviour::ReCalculateBehaviour(float speedMultiplier, int deltaSpawnCount) {
    spawnCount += deltaSpawnCount;
    // A multiplier of 2 turns an interval of 1 second into 0.5, and repeated calls compound. It
    // must be above zero, or the wait would become endless or negative.
    spawnInterval /= speedMultiplier;
}

Routine BossRotateLaserBombBehaviour::Execute(Ref<Boss> /*owner*/) {
    for (int i = 0; i < spawnCount; ++i) {
        // Starts just above the top edge and keeps a tenth of the width free on each side.
        const Vec3 from = ScreenPoint(Random().Range(0.1f, 0.9f), kDropHeight);
        SceneObject& bomb = Instantiate(laserRotateBombPrefab, from);
        // The bomb's end hangs on its own tween and not on this routine, so bombs still falling
        // when Execute returns are destroyed after their ten seconds. The callback holds a Ref of
        // its own because the local reference is gone by then.
        Tweens::MoveY(bomb, kFallTo, kFallTime).SetEase(Ease::Linear).OnComplete(&bomb, [target = Ref(bomb)] {
            target->Destroy();
        });
        co_await Seconds(spawnInterval);
    }
}
