/*
 * Three laser hazards that share no state. The labyrinth's update loop spawns a pattern object on
 * a timer, and that object runs its whole life from tweens and timers set up at its start, ending
 * by destroying itself. The arm records its scale and beam directions, unfolds, and hands over to
 * a routine that runs until it is stopped. The pulsing bomb fixes directions and random rhythms
 * once, then derives each frame's beam lengths from the clock.
 */
#include "bosses/moves/lasers/boss_laser_patterns.h"

#include <numbers>

#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr Vec3 kLineScale{-18.93f, 0.0727f, 1};
constexpr float kStretchTime = 0.5f;
constexpr float kRedAfter = 5;
constexpr float kRedTime = 1;
constexpr float kFullRed = 255;
constexpr float kPatternLife = 10;
constexpr float kUnfoldTime = 0.15f;
constexpr float kLeastReverse = 10;
constexpr float kMostReverse = 25;
constexpr float kCornerStep = 60;
}  // namespace

// Patterns.

void BossLaserLabyrent::Update() {
    if (!activated) return;
    fireTimer += Time::Delta();
    if (fireTimer < firstPatternFireRate) return;
    // With the default rates the first pattern comes after 1 second and the others 9 seconds
    // apart. Each lives 10, so two overlap for about a second and this reference names just the
    // newer one.
    spawnedLaserPattern = Instantiate(laserPatternObject, Vec3());
    fireTimer = 0;
    firstPatternFireRate = defaultPatternsFireRate;
}

void SpawnedBossLaserPatern::OnStarted() {
    // The list must hold at least one variant, since at() throws on an empty one.
    selectedPattern = laserPatterns.at(Random().Int(0, Count(laserPatterns)));
    selectedPattern->SetActive(true);
    const std::vector<Ref<SpriteRenderer>> lines = selectedPattern->GetAllInChildren<SpriteRenderer>();
    for (int i = 0; i < Count(lines); ++i) {
        Tweens::Scale(lines[i]->Object(), kLineScale, kStretchTime)
            .SetEase(Ease::Linear)
            .SetDelay(kStretchTime * static_cast<float>(i));
    }
    // Reddening is the warning: it runs from second 5 to second 6, and just then does the collider
    // come on. That leaves about 4 seconds of solid lines before the pattern goes.
    for (const Ref<SpriteRenderer>& line : lines) {
        // A line lost to the shield drone is passed over.
        Tweens::Field(*line, line->color.r, kFullRed, kRedTime).SetDelay(kRedAfter).OnComplete(this, [line] {
            if (!line) return;
            if (Ref<Collider> solid = line->Get<Collider>()) solid->SetEnabled(true);
        });
    }
    After(kPatternLife, [this] { Object().Destroy(); });
}

// The arm.

void LaserArmBehaviour::Initiliaze() {
    SetShown(armParent, true);
    // Scale and rotations must be read before the arm is shrunk to zero, as Rotate() restores them
    // from these copies. The emitters stay off until the unfolding ends, so no beam fires from a
    // half-open arm.
    armScale = armParent->WorldScale();
    for (const Ref<SceneObject>& point : laserPoints) {
        laserEndPoses.push_back(point->Rotation());
        point->SetActive(false);
    }
    armParent->SetLocalScale(0);
    Tweens::Scale(*armParent, 1, kUnfoldTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        for (const Ref<SceneObject>& point : laserPoints) point->SetActive(true);
        Start(Rotate());
    });
}

Routine LaserArmBehaviour::Rotate() {
    float direction = 1;
    float switchAfter = Random().Range(kLeastReverse, kMostReverse);
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        // At the default 20 degrees a second, the 10 to 25 seconds between reversals amount to 200
        // to 500 degrees of turning.
        if (timer > switchAfter) {
            direction = -direction;
            switchAfter = Random().Range(kLeastReverse, kMostReverse);
            timer = 0;
        }
        co_await EndOfFrame();
        // The arm keeps its size in the world while the boss punches its own scale.
        const Vec3 bossScale = Object().WorldScale();
        // Dividing by the boss's scale cancels it: with an arm scale of 1 and a boss punched to
        // 1.25, the local scale is 0.8 and the product is 1 again. No component of the boss's
        // scale may be zero.
        armParent->SetLocalScale({armScale.x / bossScale.x, armScale.y / bossScale.y, armScale.z / bossScale.z});
        armParent->Turn(rotateSpeed * Time::Delta() * direction);
        // This has to follow the turn, which would otherwise swing the beams round with the arm.
        // Poses are matched by index, so the list of emitters must not grow or be reordered after
        // Initiliaze().
        for (int i = 0; i < Count(laserPoints); ++i) laserPoints[i]->SetRotation(laserEndPoses.at(i));
    }
}

// The pulsing bomb.

void LaserRotateBomb::OnStarted() {
    for (int i = 0; i < Count(corners); ++i) {
        const Vec3 target = DirectionAt(kCornerStep * static_cast<float>(i)) * radius;
        // Beams are aimed once, at the full radius. Later a corner can sit at the centre, where it
        // gives no direction, while its direction from the centre does not change.
        if (i < Count(lasers) && lasers[i]) AimBeam(lasers[i]->Object(), Object().ToWorld(target));
        targetPositions.push_back(target);
        corners[i]->SetLocalPosition(target);
        frequencies.push_back(Random().Range(freqRange.x, freqRange.y));
        phaseOffsets.push_back(Random().Range(0, 2 * std::numbers::pi_v<float>));
    }
}

void LaserRotateBomb::Update() {
    for (int i = 0; i < Count(targetPositions); ++i) {
        // The frequency is in radians per second, so the default 1 to 3 means cycles of about 6.3
        // to 2.1 seconds. Clamping drops the negative half of the sine, leaving a beam at zero
        // length for half of each cycle. With a radius of 2, a sine of 0.5 gives length 1.
        const float pulse = Clamp01(std::sin(Time::Now() * frequencies[i] + phaseOffsets[i]));
        corners[i]->SetLocalPosition(targetPositions[i] * pulse);
        if (i < Count(lasers) && lasers[i]) lasers[i]->MaxLength = Length(corners[i]->LocalPosition());
    }
}
