/*
 * Declares the component that ties the duel's saved record to its panel, its fights and its
 * rewards. The public references and lists are its setup, the button handlers and PlayerWin or
 * PlayerFail bring events in, and the private Show and Update methods draw the result. The record
 * is loaded when the component starts, and each later change to it is followed by SaveToStore.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "liveops/league/leaderboard_helper.h"
#include "modes/duel/duel_rules.h"
#include "modes/duel/pvp_mode_data.h"

class Button;
class DailyFreeRewardFrame;
class PVPEndPanel;
class SearchingPVPPanel;
class Text;

// Owns the duel's period and its panel: opening a period, starting each fight, and booking its result.
class PVPModeManager : public Component {
public:
    // Charged from the second period on; the first one is free.
    static constexpr int MODE_COST_GEM = 200;
    // This and the next three repeat the record's own limits by reference, so the panel and the
    // record's tests cannot drift apart.
    static constexpr std::int64_t MODE_DURATION_SECONDS = PVPModeData::kDurationSeconds;
    static constexpr std::int64_t COOLDOWN_DURATION_SECONDS = PVPModeData::kCooldownSeconds;
    static constexpr int MAX_WIN_COUNT = PVPModeData::kMaxWinCount;
    static constexpr int MAX_FAIL_COUNT = PVPModeData::kMaxFailCount;
    // The first level at which the mode is open.
    static constexpr int UNLOCK_LEVEL = 3;
    // Present from the start of a fight until its result is booked.
    static constexpr const char* PVP_GAME_STARTED_KEY = "PVP_GAME_STARTED";
    // Number of periods opened so far; StartMode adds one and the events report it.
    static constexpr const char* PVP_MODE_COUNT_KEY = "PVP_MODE_COUNT";
    // Its presence is what counts, not its value.
    static constexpr const char* kFirstTimeKey = "FirstTimeStartPVPMode";
    static constexpr const char* kDataKey = "PVPModeData";
    // A won slot between the win and the press that pays it; a leftover is paid when the scene starts.
    static constexpr const char* kUnpaidRewardKey = "PVPModeUnpaidReward";

    Ref<SceneObject> pvpModePanel;
    Ref<SceneObject> openPVPModePanelButton;
    Ref<Button> startModeButton;
    Ref<Text> startModeButtonText;
    Ref<Button> fightButton;
    Ref<Text> fightInfoText;
    Ref<SceneObject> fightInfoParent;
    Ref<Text> modeTimerText;
    Ref<SceneObject> modeTimerParent;
    Ref<Text> cooldownTimerText;
    // When set, the parent is shown or hidden in place of the text alone; the same goes for the
    // mode timer.
    Ref<SceneObject> cooldownTimerParent;
    Ref<Text> winCountText;
    Ref<SceneObject> failHeartsContent;
    Template availableHeartPrefab;
    Template failHeartPrefab;
    // Entry i shows slot i of the rewards. Empty entries are skipped.
    std::vector<Ref<DailyFreeRewardFrame>> rewardFrames;
    // The slots as authored; what is shown and paid comes from the scaled copy in
    // runtimeRewardList.
    std::vector<PVPRewardData> rewardDataList;
    Ref<PVPEndPanel> winPanel;
    Ref<PVPEndPanel> failPanel;
    Ref<SceneObject> staticCurrencyPanel;
    // Hidden at the start and after a result, shown when a fight begins.
    std::vector<Ref<SceneObject>> pvpGameplayElements;
    // Hidden when a fight begins. No method here shows them again; the scene restart follows the
    // fight.
    std::vector<Ref<SceneObject>> uiToHide;
    Ref<SearchingPVPPanel> searchingPVPPanel;
    Ref<SceneObject> onBoardingPanel;
    Ref<Button> onboardingPlayButton;

    // The opponent's strength by the period's wins.
    std::vector<float> enemyDPSMultipliers;
    std::vector<float> enemyMoveSpeeds;
    // Chances from 0 to 1 that the opponent gets one health more, or in the next list one less.
    std::vector<float> extraHealthChanges;
    std::vector<float> minusHealthChanges;
    std::vector<float> enemyScoreMultipliers;
    // Drawn anew for each fight by CreateEnemyProfile.
    int enemyLevel = 0;

    std::string debugStatus;

    bool IsModUnlocked() const;
    static int PlayerLevel();
    const PVPModeData& Data() const { return modeData; }

    void OnOpenPVPModePanelButtonClicked();
    void OnOnboardingPlayClicked();
    void OnClosePVPModePanelButtonClicked();
    void OnStartModeButtonClicked();
    void OnFightButtonClicked();
    void PlayerWin(std::string aiName, std::string aiCountryCode, int playerScore, int aiScore, HealthInfo healthInfo);
    void PlayerFail(std::string aiName, std::string aiCountryCode, int playerScore, int aiScore, HealthInfo healthInfo);
    void HidePVPGameplayElements();

    void UpdateUI();
    void StartMode();
    // Closes the period and starts the cooldown without asking whether one is open; the callers
    // check that first.
    void EndMode();
    bool IsCooldownActive() const { return modeData.IsCooldownActive(Now()); }
    bool IsModeExpired() const { return modeData.IsModeExpired(Now()); }
    bool IsModeExpiredButInCooldown() const { return modeData.IsModeExpiredButInCooldown(Now()); }
    void InitializeRuntimeRewards();
    void CreateEnemyProfile(NameAndCountry realAIInfo);

    static PVPModeData LoadFromStore();
    void SaveToStore() const;
    static std::int64_t Now();
    // Not tied to the record, so it can be called without a manager, like the other static helpers
    // here.
    static std::string PlayerName();  // a made-up one when the player has none
    static std::string PlayerCountryCode();

private:
    void OnStarted() override;

    void ShowStartModeUI();
    void ShowActiveModeUI();
    void ShowCooldownUI();
    void ShowMessage(const char* key);
    void UpdateFailHearts();
    void UpdateWinCountText();
    void UpdateRewardFrames();
    void UpdateModeTimer();
    void UpdateCooldownTimer();
    void UpdateDebugStatus();
    void UpdateOpenButtonVisibility();
    void ShowPanelPieces();

    Routine UpdateTimerRoutine();
    Routine StartFight(NameAndCountry opponent);
    void EnterFight();
    void BookResult(bool won, const std::string& aiName, const std::string& aiCountryCode, int playerScore, int aiScore,
                    HealthInfo healthInfo);
    static void PayLeftoverReward();

    void SendStartModeEvent(int pvpModeCount) const;
    void SendFinishEvent(const std::string& endReason) const;
    void SendStartFightEvent(std::int64_t remainingModeTime) const;
    void SendFinishFightEvent(const char* result, int playerScore, int enemyScore, HealthInfo healthInfo) const;

    // The working copy of the stored record. Code that changes it must call SaveToStore, or the
    // change is gone after the next scene start.
    PVPModeData modeData;
    // Empty until first needed, then kept for as long as this component lives.
    std::vector<PVPRewardData> runtimeRewardList;
};
