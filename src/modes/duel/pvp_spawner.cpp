/*
 * Feeds the duel with balls, launched in pairs from one point on the middle line, one downward and
 * one upward. StartSpawn lays the line, works out the base values and angle limits, then starts
 * LogicRoutine, which alternates waves with a skill choice for both sides. While a wave runs, a
 * parallel routine keeps changing currentHealth and currentSpawnRate, which SpawnRoutine and
 * SpawnBreakable read for the next pair. The successful end of the game stops all the routines.
 */
#include "modes/duel/pvp_spawner.h"

#include <cmath>
#include <limits>

#include "breakables/balls/brekable.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/menu/background_controller.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/league/leaderboard_helper.h"
#include "modes/duel/ai_opponent.h"
#include "modes/duel/duel_rules.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_game_controller.h"
#include "skills/skill_manager.h"
#include "skills/tesla/tesla_coil.h"

namespace {

// Half the thickness of the bullet-stopping strip, in world units.
constexpr float kStripHalfHeight = 0.15f;
constexpr float kFirstWaveDelay = 1;
// Longer than the spawning time, so the curves are only partly used while pairs appear: up to
// about 20 / 30 = 0.67 in a long wave and 12 / 30 = 0.4 in a late one.
constexpr float kWaveLength = 30;        // of the in-wave adjustment
constexpr float kSpawningTime = 20;      // of a wave's pairs
constexpr float kLateSpawningTime = 12;  // after wave 10
// Compared with an index that starts at 0, so the first eleven waves are long.
constexpr int kLastLongWave = 10;
constexpr float kQuickPick = 5;  // seconds
constexpr float kWaitingChance = 0.4f;
constexpr float kShortestWait = 1.5f;
constexpr float kLongestWait = 5;
constexpr float kFadeTime = 0.15f;
constexpr float kDownward = 270;
constexpr float kUpward = 90;

Vec3 AtMidHeight(float viewportX) {
    return Camera::Main()->ViewportToWorld({viewportX, 0.5f});
}

}  // namespace

void PVPSpawner::OnCreated() {
    // StartSpawn uses it without a check, so the EnemyAI has to be on the same object.
    enemyAI = Get<EnemyAI>();
}

SkillPanelConfig PVPSpawner::DuelSkillConfig() {
    return {{{"frost", 0}, {"Wave", 2}}};
}

// The order matters: the line sets the screen edges that the angle limits need, and the damage
// figure must be known before the health. A ball with factor 1 starts with three seconds' worth of
// the player's damage.
void PVPSpawner::StartSpawn() {
    LayDividingLine();
    playerDamagePerSec = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
    currentWaveIndex = 0;
    baseSpawnRate = currentSpawnRate = defaultSpawnRate;
    baseHealth = currentHealth = 3 * playerDamagePerSec;
    CalculateMaxAnglesForSizes();
    enemyAI->StartCalculate();
    Start(LogicRoutine());
    GameManager::Instance()->OnGameSuccess.Add(this, [this] { StopAllRoutines(); });
}

void PVPSpawner::LayDividingLine() {
    const Vec2 left = AtMidHeight(0).Flat();
    const Vec2 right = AtMidHeight(1).Flat();
    if (edgeCollider2D) {
        edgeCollider2D->Object().SetActive(true);
        edgeCollider2D->SetPoints({left, right});
    }
    if (bulletDestroyerCollider) {
        bulletDestroyerCollider->Object().SetActive(true);
        // A rectangle around the line: with the line at height 0 it reaches from -0.15 to 0.15.
        bulletDestroyerCollider->SetPoints({{left.x, left.y - kStripHalfHeight},
                                            {right.x, left.y - kStripHalfHeight},
                                            {right.x, left.y + kStripHalfHeight},
                                            {left.x, left.y + kStripHalfHeight}});
    }
    // Set even when both colliders are missing, because CalculateMaxAnglesForSizes depends on the
    // edges.
    screenMinX = left.x;
    screenMaxX = right.x;
}

// The widest launch at which a ball of each size is still wholly on the screen when it leaves the line.
void PVPSpawner::CalculateMaxAnglesForSizes() {
    const Vec3 spawn = Position();
    for (BreakableSizeType size :
         {BreakableSizeType::SMALL, BreakableSizeType::MEDIUM, BreakableSizeType::BIG, BreakableSizeType::VERYBIG}) {
        const float radius = RadiusOf(size);
        float limit = maxAngle;
        // Adding the same angle to both bases gives opposite directions, so the two passes test
        // opposite sides of the screen. The smaller result is kept and holds for both.
        for (float base : {kUpward, kDownward}) {
            for (float angle = maxAngle; angle >= 0; angle -= 1) {
                const Vec3 direction = DirectionAt(base + angle);
                // Where the ball's centre is once it has risen or dropped by its own radius. With
                // radius 0.5, a launch 45 degrees off the vertical has moved 0.5 sideways by then.
                const float x = spawn.x + direction.x * radius / std::abs(direction.y);
                if (screenMinX <= x - radius && x + radius <= screenMaxX) {
                    // The scan goes from wide to narrow in steps of one degree, so the first angle
                    // that fits is the widest.
                    limit = std::min(limit, angle);
                    break;
                }
            }
        }
        maxAnglePerSize[size] = limit;
    }
}

void PVPSpawner::CalculateWaveHardness(int waveIndex) {
    // Scales from the defaults and not from the wave before, so the multipliers do not build up on
    // each other.
    baseSpawnRate = currentSpawnRate = defaultSpawnRate * WaveSpawnRateMultiplier(waveIndex);
    baseHealth = currentHealth = WaveHealthMultiplier(waveIndex) * 3 * playerDamagePerSec;
}

Routine PVPSpawner::LogicRoutine() {
    co_await Seconds(kFirstWaveDelay);
    const SkillPanelConfig config = DuelSkillConfig();
    while (true) {
        // Not awaited: it runs beside the spawning and adjusts the values while pairs appear.
        Start(InWaveHealthAndSpawnRateAdjust());
        co_await SpawnRoutine(currentWaveIndex);
        ++currentWaveIndex;
        CalculateWaveHardness(currentWaveIndex);
        // After the last wave there is no further skill choice.
        if (currentWaveIndex == kWaveCount) co_return;

        // Cleared before the handler is added and the panel asked for, so a quick close cannot be
        // missed.
        panelClosed = false;
        SkillManager::Instance()->OnPanelClosed.Add(this, [this] { panelClosed = true; });
        // Real time, so the measured choice does not depend on the game's time scale.
        const double askedAt = Time::RealtimeSinceLaunch();
        SkillManager::Instance()->GainLevelUpSkill(config);
        // The opponent chooses from the same configuration as the player.
        if (Ref<AISkillController> ai = Scenes::Find<AISkillController>()) ai->ChooseSkill(config);
        while (!panelClosed) co_await NextFrame();
        // Each round adds a handler, so the old one has to go or they would pile up.
        SkillManager::Instance()->OnPanelClosed.RemoveAll(this);

        const auto pickTime = static_cast<float>(Time::RealtimeSinceLaunch() - askedAt);
        Log::Error("Skill Selection Time :{} seconds", pickTime);
        if (pickTime < kQuickPick) {
            Log::Error("Diff time :{} seconds", pickTime);
            // Only a choice made in under 5 seconds can lead to a wait, and then in 40% of cases.
            if (Random().Value() < kWaitingChance) co_await WaitForOpponent();
        }
    }
}

Routine PVPSpawner::InWaveHealthAndSpawnRateAdjust() {
    for (float elapsed = 0; elapsed < kWaveLength; elapsed += Time::Delta()) {
        const float progress = elapsed / kWaveLength;
        currentHealth = healthCurveInWave.Evaluate(progress) * baseHealth;
        // The value is the pause between pairs in seconds, so it is divided: a curve value of 2
        // turns 1.5 seconds into 0.75 and doubles the pace.
        currentSpawnRate = baseSpawnRate / spawnRateCurveInWave.Evaluate(progress);
        co_await NextFrame();
    }
}

Routine PVPSpawner::SpawnRoutine(int waveIndex) {
    const float target = waveIndex <= kLastLongWave ? kSpawningTime : kLateSpawningTime;
    // The first pair comes at once and the limit itself still counts: with a steady pause of 2
    // seconds, a 20-second wave makes 11 pairs.
    for (float counter = 0; counter <= target;) {
        SpawnBreakable(Position(), kDownward);
        SpawnBreakable(Position(), kUpward);
        const float interval = currentSpawnRate;
        co_await Seconds(interval);
        counter += currentSpawnRate;
    }
}

// The opponent seems to take its time over its card: the game stands still for a moment.
Routine PVPSpawner::WaitForOpponent() {
    const NameAndCountry& opponent = PVPGameController::Instance()->aiInfo;
    if (aiName) aiName->text = opponent.name;
    if (aiFlagImage) aiFlagImage->sprite = LeaderboardHelper::Instance()->GetCountrySprite(opponent.countryCode);
    Log::Error("Waiting for Opponent Panel Activated");
    const float wait = Random().Range(kShortestWait, kLongestWait);
    // With game time stopped, the fades below must run unscaled or they would not move and the
    // wait would not end.
    Time::SetScale(0);
    Ref<CanvasGroup> group = waitingForOpponentPanel->Get<CanvasGroup>();
    group->alpha = 0;
    waitingForOpponentPanel->SetActive(true);
    Tweens::Fade(*group, 1, kFadeTime).Unscaled();
    BackgroundController::Instance()->EnableBackground(true);
    // The shortest delay, 1.5 seconds, is well above the 0.15 of the fade-in, so the two fades do
    // not overlap. Its completion restarts time, which is what the loop below waits for.
    Tweens::Fade(*group, 0, kFadeTime).SetDelay(wait).Unscaled().OnComplete(this, [] { Time::SetScale(1); });
    while (Time::Scale() == 0) co_await NextFrame();
    waitingForOpponentPanel->SetActive(false);
    BackgroundController::Instance()->EnableBackground(false);
}

void PVPSpawner::SpawnBreakable(Vec3 spawnPos, float baseAngle) {
    // The curve turns an even draw into the wanted mix of sizes; rounding and clamping keep it on
    // the four values 0 to 3, so 2.6 gives 3 and 3.7 also gives 3.
    const auto size =
        static_cast<BreakableSizeType>(std::clamp(RoundToInt(sizeCurve.Evaluate(Random().Value())), 0, 3));
    const float factor = healthCurve.Evaluate(Random().Value());
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(PoolTagOf(size), spawnPos);
    // The pool had nothing to give, so this ball is left out.
    if (!object) return;
    Ref<Brekable> ball = object->Get<Brekable>();

    const float radius = RadiusOf(size);
    auto limit = maxAnglePerSize.find(size);
    const float spread =
        (limit == maxAnglePerSize.end() ? maxAngle : limit->second) * angleCurves.Evaluate(Random().Value());
    // Either side is equally likely. A limit of 60 and a curve value of 0.5 give a spread of 30,
    // so a downward ball leaves at 240 or 300 degrees.
    const float angle = Random().Value() > 0.5f ? baseAngle + spread : baseAngle - spread;
    const Vec3 direction = DirectionAt(angle);
    // The same point that CalculateMaxAnglesForSizes tests: the ball has just cleared the line.
    const Vec3 target = Position() + direction * (radius / std::abs(direction.y));
    // Keeps the health at 1 or more, however low the curves go.
    ball->InitiliazeFromPVPSpawner(std::clamp(currentHealth * factor, 1.0f, std::numeric_limits<float>::max()), target,
                                   direction.Flat() * spawnSpeed);
    // Upward balls get reversed gravity and are pulled away from the line as the downward ones
    // are. The comparison is exact, so callers should pass kUpward itself.
    if (ball->rb) ball->rb->gravityScale = baseAngle == kUpward ? -defaultGravityScale : defaultGravityScale;
}

// Stretches the arc across the screen at mid-height between two child objects, placed at the left
// and right edges. Their depth is taken from the camera's position, and they are placed before the
// renderer receives them.
void VortexController::OnCreated() {
    const float depth = Camera::Main()->Object().Position().z;
    Ref<SceneObject> start = Object().AddChild("ArcTarget0");
    Ref<SceneObject> end = Object().AddChild("ArcTarget1");
    start->SetPosition({AtMidHeight(0).x, AtMidHeight(0).y, depth});
    end->SetPosition({AtMidHeight(1).x, AtMidHeight(1).y, depth});
    Get<ElectricArcRenderer>()->SetTargets(start, end);
}
