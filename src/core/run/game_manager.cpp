/*
 * Carries a run from its start to the reload of the scene. The start methods go through BeginRun,
 * which sets the status and type and raises OnGameStart. Success or Fail then closes the run, and
 * each acts only while the status is GAME, so the first one holds. RestartScene or ReturnMenu
 * leaves the scene; both share isLeaving, so only one of them takes effect. Campaign runs also
 * report their result, and the level index advances in RestartScene, not in Success.
 */
#include "core/run/game_manager.h"

#include <algorithm>
#include <utility>

#include "core/analytics/event_manager.h"
#include "core/economy/currency_drop_manager.h"
#include "core/events/event_bus.h"
#include "core/run/level_manager.h"
#include "core/startup/remote_records.h"
#include "core/ui/ui_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "liveops/tasks/task_manager.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "plane/modules/module_manager.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "services/configuration.h"
#include "services/services.h"

namespace {

constexpr const char* kWinStreakKey = "WinStreak";
constexpr const char* kAutoEntryKey = "FirstChapterAutoEntry";
constexpr const char* kShowTutorialKey = "ShowTutorial";
constexpr const char* kAbilityHintKey = "UseAbilityText";

constexpr int kFramesPerSecond = 60;
constexpr float kAutoEntryDelay = 0.1f;
constexpr std::array kAttributedLevels{2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 65, 105, 130};

// The level as counted from 1: index 4 is level 5.
int LevelNumber() {
    return SaturatingAdd(LevelManager::Level(), 1);
}

void PublishLevelCompleted() {
    GameEvents::LevelCompletedEvent completed;
    completed.levelIndex = LevelManager::Level();
    // Without a plane in the scene, isHit keeps the event's default.
    if (Ref<SceneObject> plane = PlaneLocator::Instance()->playerPlaneTransform) {
        completed.isHit = plane->GetInChildren<PlaneHealthController>(Include::Inactive)->isHit;
    }
    completed.equippedUltimate = UltimateManager::Instance()->equippedUltimate;
    completed.equippedDrone = DroneManager::Instance()->currentDroneSO;
    completed.equippedModules = ModuleManager::Instance()->equippedModules;
    completed.equippedAbility = AbilityManager::Instance()->equippedAbility;
    EventBus::Publish(completed);
}

void SendAttributionEvent() {
    // Only the listed numbers are sent: index 19 is level 20 and sends "Level_20_completed", while
    // index 10 is level 11 and returns here.
    if (std::ranges::count(kAttributedLevels, LevelNumber()) == 0) return;
    std::string name = fmt::format("Level_{}_completed", LevelNumber());
    EventManager::Instance()->TrackCustomEvent(Services::Settings().AttributionToken(name), "custom",
                                               {AnalyticsProvider::Adjust}, {});
    Log::Error("[GameManager] Adjust Level Completed Event sent - EventName: {}", name);
}

}  // namespace

void GameManager::OnCreated() {
    Device::Current().SetTargetFrameRate(kFramesPerSecond);
}

void GameManager::OnStarted() {
    TaskManager::Instance()->TaskProgress(TaskType::ENTERGAME, 1);
    CurrencyDropManager::ReportUnsentEarnings();
    // The key is written at once, not when the delay ends, so the automatic entry is tried a
    // single time per save. The status is checked again after the delay because a run may have
    // begun by then.
    if (!Save::Has(kAutoEntryKey)) {
        AfterRealtime(kAutoEntryDelay, [this] {
            if (gameStatus == GameStatus::MENU) UIManager::Instance()->PressedPlayButton();
        });
        Save::SetInt(kAutoEntryKey, 1);
    }
}

void GameManager::StartGame() {
    BeginRun(GameType::LEVEL);
    TaskManager::Instance()->TaskProgress(TaskType::CHAPTERENTER, 1);
}

void GameManager::StartSnakeGame() {
    BeginRun(GameType::SNAKE);
}

void GameManager::StartWallGame() {
    BeginRun(GameType::WALL);
}

void GameManager::StartEndlessWaveGame() {
    BeginRun(GameType::ENDLESSWAVE);
}

void GameManager::StartPVPGame() {
    BeginRun(GameType::PVP);
}

void GameManager::StartVovazuvProtocolGame() {
    BeginRun(GameType::VOVAZUVPROTOCOL);
}

void GameManager::BeginRun(GameType type) {
    // Both fields are set before the signal, so that its listeners already see the new run.
    gameStatus = GameStatus::GAME;
    gameType = type;
    OnGameStart();
}

void GameManager::Success() {
    if (gameStatus != GameStatus::GAME) return;
    gameStatus = GameStatus::SUCCESS;
    // Listeners run before the streak and the reports. The level index still names the won level
    // here, which PublishLevelCompleted and SendAttributionEvent rely on.
    OnGameSuccess();
    // Every duel ends here, won or lost: its period books the streak of a win.
    if (gameType != GameType::PVP) Save::AddInt(kWinStreakKey, 1);
    if (!IsCampaign(gameType)) return;

    PublishLevelCompleted();
    SendAttributionEvent();
}

void GameManager::Fail(float panelDelay) {
    if (gameStatus != GameStatus::GAME) return;
    if (IsCampaign(gameType)) {
        EventManager::Instance()->ReportLevelFailed(gameType);
        Save::SetInt(kWinStreakKey, 0);
    }
    // The status changes at once and only the signal waits, so a Success that arrives during
    // panelDelay is ignored.
    gameStatus = GameStatus::FAIL;
    After(panelDelay, [this] { OnGameFail(); });
}

void GameManager::RestartScene() {
    if (std::exchange(isLeaving, true)) return;
    // Winning the level at which interstitials begin leads to the offer to remove them, not to the first one.
    bool spareInterstitial = gameStatus == GameStatus::SUCCESS &&
                             Pellory::GetItemOrDefault<ForcedAdsEnableLevelAndGracePeriod>().level == LevelNumber();
    if (spareInterstitial) Log::Error("Inter iptal pop up engellendi!");

    // Settling must follow the interstitial test above, since a win advances the index. With a
    // configured level of 5, winning index 4 matches as level 5; after NextLevel the number would
    // be 6 and the test would miss.
    if (IsCampaign(gameType)) SettleCampaignLevel();
    DropRunCallbacks();
    if (Save::GetFlag(kAbilityHintKey)) Save::SetFlag(kAbilityHintKey, false);

    if (spareInterstitial || !Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials()) {
        Scenes::Reload();
    } else {
        // The reload waits for the ad's callback and follows whatever result it passes.
        AdsControlManager::Instance()->ShowInterstitial(this, [](bool) { Scenes::Reload(); });
    }
}

void GameManager::SettleCampaignLevel() {
    // Rewards go out for a win and a loss alike, and before NextLevel, so that they belong to the
    // level just played.
    if (gameStatus == GameStatus::SUCCESS || gameStatus == GameStatus::FAIL)
        LevelRewardLoaderManager::Instance()->GiveProgressRewards(LevelManager::Level());
    if (gameStatus == GameStatus::SUCCESS) {
        LevelManager::Instance()->NextLevel();
        OnGameSuccessSceneReload();
    }
    if (!Save::Has(kShowTutorialKey)) Save::SetInt(kShowTutorialKey, 1);
}

// Fail is not involved here, so the failure report, the attempt count and the streak are handled
// directly. No rewards are given and no interstitial is shown, and the streak drops to 0 for every
// game type.
void GameManager::ReturnMenu() {
    if (std::exchange(isLeaving, true)) return;
    if (IsCampaign(gameType)) EventManager::Instance()->ReportLevelFailed(gameType);
    DropRunCallbacks();
    LevelManager::Instance()->CountFailedAttempt();
    Save::SetInt(kWinStreakKey, 0);
    Scenes::Reload();
}

// Keeps the old run from acting while the scene is being left, for instance behind an
// interstitial. An OnGameFail still pending from Fail then finds no listeners.
void GameManager::DropRunCallbacks() {
    Tweens::KillAll();
    OnGameFail.Clear();
    OnGameStart.Clear();
    OnGameSuccess.Clear();
}
