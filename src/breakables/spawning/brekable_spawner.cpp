/*
 * Scales ball health and spawn interval to the level and the player, then runs the stages on two
 * routines, one for balls and one for bosses. Update keeps the stage clock, from which the health
 * of new balls and the progress bar follow. The routines meet in isBossActive: while it is set,
 * regular balls, specials and custom enemies pause. BeginBossFight raises stage and OnBossDefeated
 * raises currentBossIndex, so the two are equal between fights and stage is one ahead during a
 * fight. FinishStage then either times the next boss or ends the run with success.
 */
#include "breakables/spawning/brekable_spawner.h"

#include <numeric>

#include "bosses/boss.h"
#include "bosses/warning/boss_warning_ui.h"
#include "breakables/balls/brekable.h"
#include "breakables/enemies/custom_enemy_spawner.h"
#include "breakables/spawning/level_balance.h"
#include "breakables/spawning/spawner_helper.h"
#include "breakables/spawning/stage_progress_bar.h"
#include "core/analytics/event_manager.h"
#include "core/audio/audio_manager.h"
#include "core/economy/currency_drop_manager.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "core/run/level.h"
#include "core/run/level_manager.h"
#include "core/startup/remote_records.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "publisher_sdk/pellory.h"
#include "skills/plane_level_controller.h"
#include "skills/power_ups/power_up_shop.h"
#include "skills/trade/devil_trade_manager.h"

namespace {

constexpr const char* kWinCountKey = "WinCount";

constexpr float kOpeningPause = 2;
constexpr float kBallEntrySpeed = 2;

constexpr int kCurrencyBall = 0;
constexpr int kSpinnerBall = 1;
constexpr int kMaxSpinnerBalls = 3;
constexpr float kSpecialEntrySpeed = 3;
constexpr float kSpecialHealthBonus = 2.5f;

constexpr float kCalmBeforeWarning = 2;
constexpr float kWarningTime = 3;
constexpr float kBossEntryTime = 1.5f;
constexpr float kPauseAfterBoss = 2;

int LevelIndex() {
    return LevelManager::Level();
}

float DrawSpecialCooldown() {
    return Random().Range(20, 50);
}

// The first custom enemy of a level comes within this many seconds; later ones wait as long as their kind says.
float DrawFirstCustomEnemyDelay() {
    return Random().Range(5, 15);
}

// A stage without duration counts as being at its start, which avoids dividing by zero.
float StageProgress(float elapsed, float duration) {
    return duration == 0 ? 0 : Clamp01(elapsed / duration);
}

void ShowExperienceBar(bool shown) {
    SetShown(PlaneLevelController::Instance()->progressSlider, shown);
}

}  // namespace

// Setting the level up.

void BrekableSpawner::OnStarted() {
    bosses = LevelManager::Instance()->CurrentLevel()->bosses;
    LoadDifficulty();
    ApplyLevelType();

    if (!Save::Has(kWinCountKey)) Save::SetInt(kWinCountKey, 0);
    winCount = Save::GetInt(kWinCountKey);
    GameManager::Instance()->OnGameSuccess.Add(this, [this] { OnRunEnded(1); });
    GameManager::Instance()->OnGameFail.Add(this, [this] { OnRunEnded(-2); });

    const auto level = static_cast<float>(LevelIndex());
    // The scaling uses the win count as it stood when the scene started. With a hardness of 1.1
    // and two wins counted, the first factor is 1.21.
    baseHealth *= std::pow(hardnessIncreaseValue, static_cast<float>(winCount)) *
                  std::pow(difficultyIncreasePerLevel, level) * extraDifficultyCurve.Evaluate(level);
    currentHealth = baseHealth * currentDifficulty->HealthFactor(0, 0);

    canSpawnSpecial = LevelIndex() >= specialBreakableLevel;
    specialBreakableCooldown = DrawSpecialCooldown();
}

// With ten assets, indexes 0 to 9 have their own and index 10 onwards draws from the loopable
// ones. The draw is not saved, so starting the same late level again may give another difficulty.
void BrekableSpawner::LoadDifficulty() {
    if (LevelIndex() < Count(difficultySOs)) {
        currentDifficulty = difficultySOs.at(LevelIndex());
    } else {
        std::vector<std::shared_ptr<DifficultySO>> loopable = difficultySOs;
        std::erase_if(loopable, [](const auto& difficulty) { return !difficulty->isLoopAvaible; });
        currentDifficulty = Random().Pick(loopable);
    }
    stageTimers = currentDifficulty->stageTimers;
}

void BrekableSpawner::ApplyLevelType() {
    const LevelType type = LevelManager::Instance()->GetLevelType();
    // Replaces the level's own bosses, so it has to run after OnStarted has assigned them.
    if (type == LevelType::BRIDGE) bosses = LevelManager::Instance()->bridgeBosses;
    if (type == LevelType::MEDIUM) defaultSpawnRate *= 0.9f;
    if (type == LevelType::HARD) {
        defaultSpawnRate *= 0.85f;
        baseHealth *= 1.2f;
    }
}

// A success adds 1 and a failure takes 2, never going below zero: 5 wins become 3 after a failure,
// and 1 becomes 0. The saved count scales baseHealth at the next scene start.
void BrekableSpawner::OnRunEnded(int winCountChange) {
    winCount = std::max(0, SaturatingAdd(winCount, winCountChange));
    Save::SetInt(kWinCountKey, winCount);
    spawnRoutine.Stop();
    bossRoutine.Stop();
}

// The order of the adjustments matters: health is first fitted to the player's damage, then eased
// and boosted, so the last two can take it beyond the fitted bounds. Later calls do nothing, which
// keeps the factors from being applied twice and a second pair of routines from starting.
void BrekableSpawner::StartSpawn() {
    if (spawnStarted) return;
    progressBar->PlaceMarks(stageTimers);
    FitHealthToPlayer();
    ApplyEaseOnUpgrade();
    ApplyTier();
    specialEnemyTargetTimer = DrawFirstCustomEnemyDelay();
    ReportStageStart();
    spawnRoutine = Start(SpawnRoutine());
    bossRoutine = Start(BossRoutine(kOpeningPause));
    spawnStarted = true;
}

void BrekableSpawner::FitHealthToPlayer() {
    const float damagePerSec = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
    const float fitted = HealthFittedToPlayer(baseHealth, damagePerSec, LevelIndex());
    // An unchanged value leaves currentHealth alone, since it already includes the difficulty's
    // opening factor. Otherwise Update applies that factor again from its first running frame.
    if (fitted != baseHealth) baseHealth = currentHealth = fitted;
}

void BrekableSpawner::ApplyEaseOnUpgrade() {
    const auto ease = Pellory::GetItemOrDefault<EaseLevelOnUpgrade>();
    if (!ease.isEnabled) return;

    const std::string key = fmt::format("Level_{}TotalUpgradeCount", LevelIndex());
    const int total = Save::GetInt("PlaneUpgradeCount");
    // Stored only at the level's first start, so on later attempts the difference below is the
    // number of upgrades bought since then.
    if (!Save::Has(key)) Save::SetInt(key, total);
    const int atFirstStart = Save::GetInt(key);

    const Curve& curve =
        ease.type == 1 ? easeOnUpgradeBaseHealthMultiplierCurveType1 : easeOnUpgradeBaseHealthMultiplierCurveType2;
    const float levelFactor = curve.Evaluate(static_cast<float>(LevelIndex()));
    if (levelFactor == 1) return;

    const float factor = EaseFactor(levelFactor, ease.type, total - atFirstStart);
    Log::Error("Base Diff: {} StartUpgradeCount: {} totalUpgradeCount: {} Diff:{} decreaseAmount: {}",
               ToText(levelFactor), atFirstStart, total, total - atFirstStart, ToText(factor));
    baseHealth *= factor;
    currentHealth *= factor;
}

void BrekableSpawner::ApplyTier() {
    // The boost is split evenly between tougher balls and quicker spawning. A boost of 1.35 has a
    // root of about 1.16: health is multiplied by it and the interval divided by it, so the health
    // spawned per second rises by the full 1.35.
    const float share = std::sqrt(TierBoost(LevelIndex(), FloorToInt(currentDifficulty->GetTotalDiff())));
    baseHealth *= share;
    defaultSpawnRate /= share;
}

// Time and progress.

void BrekableSpawner::Update() {
    if (!spawnStarted || GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    // A boss is called before its stage's time is up; the bar still runs on to its mark.
    sliderTimer = std::min(sliderTimer + Time::Delta(), StartOfStage(isBossActive ? stage : stage + 1));
    progressBar->SetProgress(sliderTimer / GetTotalTime());
    if (isBossActive) {
        // The next stage thus starts from zero, and GetTime gives the end of the finished stage
        // during a fight.
        timer = 0;
        return;
    }
    // Recomputed from baseHealth each frame, so changes to baseHealth take effect here. During a
    // boss fight the last value stays in force. The index is within range because isBossActive
    // remains set after the last boss.
    currentHealth = baseHealth * currentDifficulty->HealthFactor(stage, StageProgress(timer, stageTimers.at(stage)));
    timer += Time::Delta();
    TickSpecials();
    TickCustomEnemies();
}

// Sums the stages before the index, which is capped at the stage count: for stages of 60 and 70
// seconds, index 1 gives 60 and index 2 or more gives 130. The 0.0f makes the sum a float; an int
// start would cut off the fractions.
float BrekableSpawner::StartOfStage(int index) const {
    return std::accumulate(stageTimers.begin(), stageTimers.begin() + std::min(index, StageCount()), 0.0f);
}

float BrekableSpawner::GetTime() const {
    return StartOfStage(stage) + timer;
}

float BrekableSpawner::GetTotalTime() const {
    return StartOfStage(StageCount());
}

// Levels and waves are reported counting from 1, and the wave is the one whose boss is still to be
// beaten.
void BrekableSpawner::ReportStageStart() const {
    const int wave = currentBossIndex + 1;
    EventManager::Instance()->LevelEvent(LevelEventType::START, LevelIndex() + 1, 0, wave == StageCount(),
                                         LevelManager::Instance()->attempCount, wave);
}

// Expects currentBossIndex to be raised already, so that it equals the number of the wave just
// won. After the first of three 60-second stages the score is 100 * 60 / 180, rounded down to 33.
void BrekableSpawner::ReportStageWon() const {
    const bool last = currentBossIndex >= StageCount();
    const int score = last ? 100 : FloorToInt(100 * GetTime() / GetTotalTime());
    EventManager::Instance()->LevelEvent(LevelEventType::WIN, LevelIndex() + 1, score, last,
                                         LevelManager::Instance()->attempCount, currentBossIndex);
}

// Balls.

Routine BrekableSpawner::SpawnRoutine() {
    co_await Seconds(kOpeningPause);
    // This clock adds up the intervals waited, apart from the timer that Update keeps.
    float elapsed = 0;
    while (true) {
        if (isBossActive) {
            // Clearing it here starts the next stage's spawn curve at its beginning.
            elapsed = 0;
            co_await NextFrame();
            continue;
        }
        const float progress = StageProgress(elapsed, stageTimers.at(stage));
        // A higher factor shortens the wait: a rate of 1 second and a factor of 2 give a ball
        // every half second. The boss flag is checked again after the wait, so no ball follows
        // once a fight has begun.
        const float interval = defaultSpawnRate / currentDifficulty->SpawnRateFactor(stage, progress);
        SpawnBall();
        co_await Seconds(interval);
        elapsed += interval;
    }
}

void BrekableSpawner::SpawnBall() {
    // The curve's value is cut to a whole number, so 2.9 selects the size with value 2.
    const auto size = static_cast<BreakableSizeType>(TruncateToInt(sizeAnimationCurve.Evaluate(Random().Value())));
    const Vec3 position = SpawnerHelper::Instance()->RandomSpawnPosition(size);
    Ref<SceneObject> ball = ObjectPooler::Instance()->SpawnFromPool(PoolTagOf(size), position);
    const float health = DrawHealth(currentHealth, 0);
    ball->Get<Brekable>()->InitiliazeFromSpawner(health, kBallEntrySpeed, EntryTarget(position, size));
    // A pooled ball keeps its mark from an earlier spawn, and one mark is all that is looked for.
    if (powerUpExplosionEnabled && !ball->Get<BreakableExplosionEffect>()) ball->Add<BreakableExplosionEffect>();
}

// The upper clamp also turns a product that overflowed to infinity back into the largest finite
// float.
float BrekableSpawner::DrawHealth(float health, float lowestDraw) const {
    const float factor = healthAnimationCurve.Evaluate(Random().Range(lowestDraw, 1));
    return Clamp(health * factor, 1, std::numeric_limits<float>::max());
}

float BrekableSpawner::GetCurrentHealthForBrekable() const {
    // Starting the draw at 0.5 leaves out the lower half of the health curve.
    return DrawHealth(currentHealth, 0.5f);
}

void BrekableSpawner::TickSpecials() {
    if (!canSpawnSpecial) return;
    specialTimer += Time::Delta();
    if (specialTimer < specialBreakableCooldown) return;
    specialTimer = 0;
    SpecialBreakableSpawn();
}

// The spawner returns the wait until the next enemy. Without a CustomEnemySpawner on this object
// the old wait is kept and the check repeats after it.
void BrekableSpawner::TickCustomEnemies() {
    specialEnemyTimer += Time::Delta();
    if (specialEnemyTimer < specialEnemyTargetTimer) return;
    specialEnemyTimer = 0;
    if (Ref<CustomEnemySpawner> enemies = Get<CustomEnemySpawner>())
        specialEnemyTargetTimer = enemies->SpawnCustomEnemy(LevelIndex());
}

// With two templates the draw is 0 or 1, so a spinner ball is as likely as not until three have
// come. After that each turn falls to the currency ball, and nothing spawns if that is not allowed
// at the moment.
void BrekableSpawner::SpecialBreakableSpawn() {
    specialBreakableCooldown = DrawSpecialCooldown();
    if (Random().Int(0, Count(specialBrekables)) == kSpinnerBall && spawnedSpinnerBallCount < kMaxSpinnerBalls) {
        ++spawnedSpinnerBallCount;
        SpawnSpinnerBall();
    } else if (CurrencyDropManager::Instance()->IsValidForSpawnCurrencyBall()) {
        SpawnSpecial(specialBrekables.at(kCurrencyBall));
    }
}

void BrekableSpawner::SpawnSpinnerBall() {
    // Does not touch the spinner count, so a direct call is not held to the limit of three.
    SpawnSpecial(specialBrekables.at(kSpinnerBall));
}

void BrekableSpawner::SpawnSpecial(const Template& ball) {
    const Vec3 position = SpawnerHelper::Instance()->RandomSpawnPosition(BreakableSizeType::VERYBIG);
    const Vec3 target = EntryTarget(position, BreakableSizeType::VERYBIG);
    // The bonus is added before the curve's factor, so it is scaled along with the rest.
    const float health = DrawHealth(currentHealth + kSpecialHealthBonus, 0.5f);
    Instantiate(ball, position).Get<Brekable>()->InitiliazeFromSpawner(health, kSpecialEntrySpeed, target);
}

// Bosses.

// Brings the boss of the running stage, just as the stage's time is up.
Routine BrekableSpawner::BossRoutine(float firstWait) {
    // For a first stage of 60 seconds the wait is 2 + 60 - 2 - 3 = 57. The calm and the warning
    // take the other 5, so the boss appears 60 seconds after the opening pause.
    co_await Seconds(firstWait + stageTimers.at(stage) - kCalmBeforeWarning - kWarningTime);
    BeginBossFight();
    co_await Seconds(kCalmBeforeWarning);

    SetShown(bossIncomingWarningTransform, true);
    bossIncomingWarningTransform->StartAnimation();
    AudioManager::Instance()->PlaySound(ClipType::BossWarning, false, false);
    Device::Current().Vibrate(Haptic::Warning);
    co_await Seconds(kWarningTime);
    SpawnBoss();
}

// Run once per stage, before the warning. From here on stage is the index of the next stage, and
// StartOfStage(stage) is the end of the current one.
void BrekableSpawner::BeginBossFight() {
    isBossActive = true;
    progressBar->LightMark(stage);
    ++stage;
}

void BrekableSpawner::SpawnBoss() {
    ShowExperienceBar(false);
    bossIncomingWarningTransform->EndAnimation();
    if (currentBossIndex >= Count(bosses)) return;

    SceneObject& boss = Instantiate(bosses[currentBossIndex], bossSpawnPos);
    currentBoss = boss.Get<Boss>();
    currentBoss->OnBossDefeated.Add(this, &BrekableSpawner::OnBossDefeated);
    // The boss is initialised only once it has arrived. The callback holds its own reference,
    // because currentBoss may have changed by then.
    Tweens::MoveY(boss, bossTargetPos.y - currentBoss->restDrop, kBossEntryTime)
        .SetEase(Ease::InOutSine)
        .OnComplete(&boss, [arriving = currentBoss] { arriving->BossInitiliaze(); });
}

// After a defeat currentBossIndex catches up with stage while isBossActive is still set; that
// pause is refused, as FinishStage is already on its way. Stopping the routine keeps the scheduled
// boss from coming as well, and a fight already begun, even one still in its warning, is not begun
// again, which would raise stage twice.
bool BrekableSpawner::CallBossNow(Template boss) {
    if (isBossActive && currentBossIndex == stage) return false;
    StartSpawn();
    bossRoutine.Stop();
    if (!isBossActive) BeginBossFight();
    if (currentBoss) currentBoss->Object().Destroy();
    bosses.at(currentBossIndex) = std::move(boss);
    SpawnBoss();
    return true;
}

void BrekableSpawner::OnBossDefeated() {
    // Comes first because it needs the beaten boss's index and position; the index is raised and
    // currentBoss cleared further down.
    PayBossCell();
    CurrencyDropManager::ClearUnsentEarnings();
    ++currentBossIndex;
    if (currentBossIndex < StageCount()) {
        progressBar->HideMark(currentBossIndex - 1);
        OnStageChanged();
        ReportStageWon();
        ReportStageStart();
        After(kPauseAfterBoss, [] { DevilTradeManager::Instance()->OpenTradePanel(); });
    } else {
        CurrencyDropManager::Instance()->overrideDisabled = true;
        const SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
        // With its contacts disabled, the plane is kept out of collisions during the two seconds
        // before success is declared.
        plane.GetInChildren<PlaneColliderController>(Include::Inactive)->DisableContacts();
        ReportStageWon();
    }
    After(kPauseAfterBoss, [this] { FinishStage(); });
    currentBoss = {};
    ShowExperienceBar(true);
    LevelRewardLoaderManager::Instance()->ProgressStage(LevelIndex(), currentBossIndex - 1);
}

// Each boss of each level pays its cell once.
void BrekableSpawner::PayBossCell() {
    // The key uses the boss's name rather than its index, so two bosses of the same name in a
    // level share one payment.
    const std::string key = fmt::format("Level_{}_BossIndex_{}", LevelIndex(), bosses.at(currentBossIndex).name);
    if (Save::Has(key)) return;
    Save::SetInt(key, 1);
    CurrencyDropManager::Instance()->SpawnCurrency(currentBoss->Position(), ItemType::BossCell, 1, true, false,
                                                   TransactionPlacement::earning_from_enemy);
}

// After the last boss isBossActive stays set, so no code goes on to read a stage beyond the list.
void BrekableSpawner::FinishStage() {
    if (currentBossIndex >= StageCount()) {
        GameManager::Instance()->Success();
        return;
    }
    // Lets balls and the stage clock run again. The next boss is timed without the opening pause,
    // and only while the game is in progress.
    isBossActive = false;
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    bossRoutine = Start(BossRoutine(0));
}

// Marks each stage as completed with its rewards not yet gained, then puts the clock at the very
// end, so that GetTime equals GetTotalTime when success is declared.
void BrekableSpawner::EditorWin() {
    if (stageTimers.empty()) return;
    for (int i = 0; i < StageCount(); ++i) {
        Save::SetInt(fmt::format("Level_{}_stage_{}_completed", LevelIndex(), i), 1);
        Save::SetInt(fmt::format("Level_{}_stage_{}_rewards_gained", LevelIndex(), i), 0);
    }
    stage = StageCount() - 1;
    timer = stageTimers.back();
    GameManager::Instance()->Success();
}
