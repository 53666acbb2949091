/*
 * Opens black holes at random points on a timer, and runs each hole's own life from first ball to
 * removal. The bomber passes its settings through InitHole and then leaves the hole to itself, so
 * Kill stops new holes while open ones run their course.
 */
#include "bosses/moves/throwers/boss_side_screen_bomber.h"

#include "bosses/moves/move_steps.h"
#include "breakables/spawning/brekable_spawner.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kQuietBeforeClosing = 1;
constexpr float kClosingTime = 0.4f;
}  // namespace

void BossSideScreenBomber::OnStarted() {
    // The area runs from half to 80 percent of the screen's height and leaves a tenth of its width
    // free on either side.
    minHeight = ScreenPoint(0, 0.5f).y;
    maxHeight = ScreenPoint(0, 0.8f).y;
    leftEdge = ScreenPoint(0.1f, 0).x;
    rightEdge = ScreenPoint(0.9f, 0).x;
}

void BossSideScreenBomber::Update() {
    if (!isInitilize) return;
    timer += Time::Delta();
    if (timer <= firstSpawnRate) return;
    timer = 0;
    firstSpawnRate = spawnRate;
    const float x = Random().Range(leftEdge, rightEdge);
    const float y = Random().Range(minHeight, maxHeight);
    spawnedBlackHole = Instantiate(blackHole, Vec3(x, y)).Get<BlackHoleSpawner>();
    spawnedBlackHole->InitHole(holeLifeTime, holeSpawnRate, holeBrekableSizeType);
}

void BlackHoleSpawner::InitHole(float holeLifeTime, float spawnRate, BreakableSizeType size) {
    lifeTime = holeLifeTime;
    brekableSpawnRate = spawnRate;
    breakableSizeType = size;
    currentHealth = InCampaign() ? BrekableSpawner::Instance()->GetCurrentHealthForBrekable()
                                 : PlayerDps() * Random().Range(1.5f, 2.5f);
    spawnActive = true;
    After(lifeTime, [this] {
        spawnActive = false;
        // The shrinking waits 0.6 seconds and takes 0.4, so it ends just as the hole is destroyed.
        Tweens::Scale(Object(), 0, kClosingTime).SetDelay(kQuietBeforeClosing - kClosingTime).SetEase(Ease::InBack);
        After(kQuietBeforeClosing, [this] { Object().Destroy(); });
    });
}

void BlackHoleSpawner::Update() {
    if (!spawnActive) return;
    // The timer starts at -1, so at a rate of 0.6 the first ball comes after about 1.6 seconds.
    timer += Time::Delta();
    if (timer < brekableSpawnRate) return;
    timer = 0;
    const float x = Random().Range(-3, 3);
    const float y = Random().Range(0, 2);
    LaunchBall(breakableSizeType, Position(), AtLeastOne(currentHealth), {x, y}, Fall::Steady);
}
