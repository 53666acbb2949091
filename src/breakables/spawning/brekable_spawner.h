#pragma once

#include <memory>
#include <vector>

#include "breakables/spawning/difficulty_so.h"
#include "core/run/spawner.h"
#include "core/singleton.h"

class Boss;
class BossWarningUI;
class FeedbackPlayer;
class Slider;
class StageProgressBar;

// Runs a campaign level: timed stages of ever stronger balls, each of which ends with a boss.
class BrekableSpawner : public Singleton<BrekableSpawner>, public ISpawner {
public:
    std::vector<std::shared_ptr<DifficultySO>> difficultySOs;  // by level index
    float baseHealth = 1;                                      // of a ball; scaled to the level when the scene starts
    float difficultyIncreasePerLevel = 1;
    float hardnessIncreaseValue = 1;  // for each recent win
    Curve extraDifficultyCurve;       // these three over the level index
    Curve easeOnUpgradeBaseHealthMultiplierCurveType1;
    Curve easeOnUpgradeBaseHealthMultiplierCurveType2;
    float defaultSpawnRate = 1;  // seconds between two balls
    Curve sizeAnimationCurve;    // these two over a uniform draw
    Curve healthAnimationCurve;
    std::vector<Template> specialBrekables;  // the currency ball, then the spinner ball
    bool powerUpExplosionEnabled = false;    // the power-up shop's explosion marks every ball that comes in
    int specialBreakableLevel = 0;

    Vec3 bossSpawnPos{0, 7};  // above the screen
    Vec3 bossTargetPos{0, 2.5f};

    Ref<FeedbackPlayer> brekableDestroyEffect;
    Ref<BossWarningUI> bossIncomingWarningTransform;
    Ref<Slider> bossHealthSlider;
    Ref<StageProgressBar> progressBar;

    std::vector<float> stageTimers;
    float currentHealth = 1;  // of a ball at this moment of the stage
    bool isBossActive = false;
    int currentBossIndex = 0;  // the number of bosses defeated
    Ref<Boss> currentBoss;
    Signal<> OnStageChanged;

    void StartSpawn() override;

    float GetCurrentHealthForBrekable() const;
    float GetTime() const;
    float GetTotalTime() const;

    // `health` times the health curve at a random point from `lowestDraw` to 1; at least 1.
    float DrawHealth(float health, float lowestDraw) const;

    void SpecialBreakableSpawn();
    void SpawnSpinnerBall();
    // For development tools: brings this boss at once, in place of the stage's own. False between two stages.
    bool CallBossNow(Template boss);
    void EditorWin();

private:
    void OnStarted() override;
    void Update() override;

    void LoadDifficulty();
    void ApplyLevelType();
    void OnRunEnded(int winCountChange);
    void FitHealthToPlayer();
    void ApplyEaseOnUpgrade();
    void ApplyTier();
    float StartOfStage(int index) const;
    int StageCount() const { return Count(stageTimers); }
    void ReportStageStart() const;
    void ReportStageWon() const;

    Routine SpawnRoutine();
    void SpawnBall();
    void SpawnSpecial(const Template& ball);
    void TickSpecials();
    void TickCustomEnemies();

    Routine BossRoutine(float firstWait);
    void BeginBossFight();
    void SpawnBoss();
    void OnBossDefeated();
    void PayBossCell();
    void FinishStage();

    std::shared_ptr<DifficultySO> currentDifficulty;
    std::vector<Template> bosses;
    RoutineHandle spawnRoutine;
    RoutineHandle bossRoutine;
    bool spawnStarted = false;
    int stage = 0;  // raised when the stage's boss is called
    float timer = 0;
    float sliderTimer = 0;
    int winCount = 0;

    float specialEnemyTimer = 0;
    float specialEnemyTargetTimer = 20;  // until the next custom enemy

    bool canSpawnSpecial = false;
    float specialBreakableCooldown = 0;
    float specialTimer = 0;
    int spawnedSpinnerBallCount = 0;
};
