/*
 * Runs the duel mode around one saved record: the panel opens a period, starts fights against a
 * computer-run opponent, and each result goes back to the store. UpdateUI is the hub: it compares
 * the record with the clock, shows the cooldown, running or start view, and closes a period that
 * is over. A fight passes from its button through the search panel to CreateEnemyProfile, and
 * returns through PlayerWin or PlayerFail into BookResult. The end panel's callback restarts the
 * scene, so whatever OnStarted needs must be in the store by then. A routine ticking once a second
 * keeps the timers moving.
 */
#include "modes/duel/pvp_mode_manager.h"

#include <fmt/core.h>

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "modes/duel/ai_opponent.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_end_panel.h"
#include "modes/duel/pvp_game_controller.h"
#include "modes/duel/searching_pvp_panel.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/rewards/level_reward.h"

namespace {

constexpr const char* kOnboardingKey = "PVPOnboardingShown";
// In seconds. The record counts whole seconds, so a shorter step would show nothing new.
constexpr float kTimerInterval = 1;
constexpr Color kAffordable = kWhite;
constexpr Color kTooDear{1, 0, 0, 1};

// The object that a timer shows or hides: its parent when there is one.
void ShowTimer(const Ref<Text>& text, const Ref<SceneObject>& parent, bool shown) {
    if (parent) {
        SetShown(parent, shown);
    } else if (text) {
        SetShown(Ref<SceneObject>(text->Object()), shown);
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// An empty list counts as 0 and skips the lookup. A list of 4 entries read at 6 wins gives entry
// 3, its last.
float PerWin(const std::vector<float>& list, int winCount) {
    return list.empty() ? 0 : list.at(PerWinIndex(winCount, Count(list)));
}

}  // namespace

bool PVPModeManager::IsModUnlocked() const {
    // The same as level >= UNLOCK_LEVEL: at level 2 the test 2 > 2 fails, at level 3 it passes.
    return PlayerLevel() > UNLOCK_LEVEL - 1;
}

int PVPModeManager::PlayerLevel() {
    return LevelManager::Level();
}

std::int64_t PVPModeManager::Now() {
    return DateTime::UtcNow().UnixSeconds();
}

PVPModeData PVPModeManager::LoadFromStore() {
    return PVPModeData::FromText(Save::GetString(kDataKey));
}

void PVPModeManager::SaveToStore() const {
    Save::SetString(kDataKey, modeData.ToText());
}

std::string PVPModeManager::PlayerName() {
    if (Save::Has("PlayerName")) return Save::GetString("PlayerName");
    // The made-up name is not stored, so a caller that shows it in several places should keep the
    // returned string.
    return fmt::format("Player_{}", VisualRandom().Int(10000, 99999));
}

std::string PVPModeManager::PlayerCountryCode() {
    return CountryCodeOf(Save::GetString("GameLanguage", "EN"), Device::Current().Region());
}

void PVPModeManager::OnStarted() {
    // Must come before the timer routine starts, because its ticks read and change modeData.
    modeData = LoadFromStore();
    PayLeftoverReward();
    HidePVPGameplayElements();
    UpdateOpenButtonVisibility();
    Start(UpdateTimerRoutine());
}

// The menu button of the mode, on the fight page.
void PVPModeManager::UpdateOpenButtonVisibility() {
    SetShown(openPVPModePanelButton, IsModUnlocked());
}

void PVPModeManager::OnOpenPVPModePanelButtonClicked() {
    // Shown once: the flag is set before the panel appears, so the next call goes straight on to
    // the mode's panel. Without an onboarding panel the flag stays unset and the mode's panel
    // opens at once.
    if (onBoardingPanel && !Save::GetFlag(kOnboardingKey)) {
        Save::SetFlag(kOnboardingKey, true);
        SetShown(onBoardingPanel, true);
        return;
    }
    SetShown(pvpModePanel, true);
    UpdateUI();
    Log::Info("[PVPModeManager] PVP Mode panel opened!");
}

void PVPModeManager::OnOnboardingPlayClicked() {
    SetShown(onBoardingPanel, false);
    // Enters the same handler again; the flag is set by now, so this time it reaches the mode's
    // panel.
    OnOpenPVPModePanelButtonClicked();
}

void PVPModeManager::OnClosePVPModePanelButtonClicked() {
    SetShown(pvpModePanel, false);
}

void PVPModeManager::HidePVPGameplayElements() {
    for (const Ref<SceneObject>& element : pvpGameplayElements) SetShown(element, false);
}

// The panel.

void PVPModeManager::UpdateUI() {
    UpdateDebugStatus();
    // One clock reading serves all the branches, so a second that passes midway cannot make them
    // disagree.
    const std::int64_t now = Now();
    if (modeData.IsCooldownActive(now)) {
        ShowCooldownUI();
    } else if (modeData.isActive && !modeData.IsModeExpired(now)) {
        // BookResult only counts; the tenth win or third loss is saved with the period still
        // active and closed here at the next redraw. EndMode calls UpdateUI itself, and that
        // second pass finds the new cooldown and draws everything, so this pass returns without
        // drawing the pieces.
        if (modeData.winCount > MAX_WIN_COUNT - 1 || modeData.failCount > MAX_FAIL_COUNT - 1) return EndMode();
        ShowActiveModeUI();
    } else if (modeData.isActive) {
        // Over by time, perhaps since the last run of the game.
        return EndMode();
    } else {
        // The last period's counts stay in the record until StartMode replaces it, so the hearts
        // and wins drawn below still show them.
        ShowStartModeUI();
    }
    ShowPanelPieces();
}

void PVPModeManager::ShowPanelPieces() {
    UpdateFailHearts();
    UpdateWinCountText();
    UpdateRewardFrames();
}

void PVPModeManager::ShowStartModeUI() {
    SetShown(startModeButton, true);
    // The key exists once a first period has been opened. While it is missing the next period is
    // free, so the price is hidden and the button works at any balance.
    const bool paid = Save::Has(kFirstTimeKey);
    if (startModeButtonText) {
        SetShown(Ref<SceneObject>(startModeButtonText->Object()), paid);
        startModeButtonText->text = fmt::format("{}", MODE_COST_GEM);
        startModeButtonText->color = Gems().CanIBuy(MODE_COST_GEM) ? kAffordable : kTooDear;
    }
    // Mirrors the test in OnStartModeButtonClicked; the two have to change together.
    if (startModeButton) startModeButton->interactable = !paid || Gems().CanIBuy(MODE_COST_GEM);
    SetShown(fightButton, false);
    SetShown(fightInfoParent, false);
    ShowTimer(modeTimerText, modeTimerParent, false);
    ShowTimer(cooldownTimerText, cooldownTimerParent, false);
}

void PVPModeManager::ShowActiveModeUI() {
    SetShown(startModeButton, false);
    ShowTimer(cooldownTimerText, cooldownTimerParent, false);
    ShowTimer(modeTimerText, modeTimerParent, true);
    if (modeData.winCount > MAX_WIN_COUNT - 1) {
        SetShown(fightButton, false);
        ShowMessage("PVP_ALL_REWARDS_CLAIMED");
    } else if (modeData.failCount >= MAX_FAIL_COUNT) {
        SetShown(fightButton, false);
        ShowMessage("PVP_SYSTEM_FAILURE");
    } else {
        SetShown(fightButton, true);
        SetShown(fightInfoParent, false);
    }
    // Fills in the text now, instead of leaving the old one until the next tick.
    UpdateModeTimer();
}

void PVPModeManager::ShowCooldownUI() {
    SetShown(startModeButton, false);
    SetShown(fightButton, false);
    // EndMode keeps the counts, so they still tell why the period closed. Time is the remaining
    // reason only when both are below their limits.
    if (modeData.winCount > MAX_WIN_COUNT - 1) {
        ShowMessage("PVP_ALL_REWARDS_CLAIMED");
    } else if (modeData.failCount > MAX_FAIL_COUNT - 1) {
        ShowMessage("PVP_SYSTEM_FAILURE");
    } else if (IsModeExpiredButInCooldown()) {
        ShowMessage("PVP_MODE_EXPIRED");
    } else {
        SetShown(fightInfoParent, false);
    }
    ShowTimer(modeTimerText, modeTimerParent, false);
    ShowTimer(cooldownTimerText, cooldownTimerParent, true);
    UpdateCooldownTimer();
}

void PVPModeManager::ShowMessage(const char* key) {
    SetShown(fightInfoParent, true);
    SetText(fightInfoText, Localization::GetTranslation(key));
}

// Writes the time left, or ends the period when none is left. This agrees with IsModeExpired to
// the second: a period started at 1000 has 0 left at 4600, where 4600 - 1000 = 3600 is also the
// first value above 3599.
void PVPModeManager::UpdateModeTimer() {
    if (!modeData.isActive) return SetText(modeTimerText, "00m:00s");
    const std::int64_t remaining = modeData.RemainingModeTime(Now());
    if (remaining <= 0) {
        SetText(modeTimerText, "00:00");
        return EndMode();
    }
    SetText(modeTimerText, ModeTimerText(remaining));
}

void PVPModeManager::UpdateCooldownTimer() {
    const std::int64_t remaining = modeData.cooldownEndTime - Now();
    if (remaining <= 0) {
        SetText(cooldownTimerText, "00h:00m:00s");
        // Zero means no cooldown pending. It must be set before UpdateUI, which then finds neither
        // a cooldown nor a period and offers a new start; it also keeps the timer routine from
        // coming back here each second.
        modeData.cooldownEndTime = 0;
        SaveToStore();
        return UpdateUI();
    }
    SetText(cooldownTimerText, CooldownTimerText(remaining));
}

// Both timers also notice their own end while the panel is open, so that it moves on; a fight books itself.
Routine PVPModeManager::UpdateTimerRoutine() {
    while (true) {
        co_await Seconds(kTimerInterval);
        const std::int64_t now = Now();
        // Acting on an ended timer changes the record and redraws the panel, so that waits until
        // the panel is visible in the menu. A period may therefore pass its hour during a fight
        // and is closed afterwards.
        const bool panelShown = pvpModePanel && pvpModePanel->ActiveInHierarchy() &&
                                GameManager::Instance()->gameStatus == GameStatus::MENU;
        // NOLINTBEGIN(bugprone-branch-clone): a running timer goes first; only then does an ended one take its turn.
        if (modeData.IsCooldownActive(now)) {
            UpdateCooldownTimer();
        } else if (modeData.isActive && !modeData.IsModeExpired(now)) {
            UpdateModeTimer();
        } else if (panelShown && modeData.cooldownEndTime != 0) {
            UpdateCooldownTimer();
        } else if (panelShown && modeData.isActive) {
            UpdateModeTimer();
        }
        // NOLINTEND(bugprone-branch-clone)
    }
}

void PVPModeManager::UpdateFailHearts() {
    if (!failHeartsContent) return;
    failHeartsContent->SetActive(true);
    // Walks a copy of the child list, so that destroying a child cannot disturb the loop. Children
    // whose layout element is set to ignore are not hearts and stay.
    for (SceneObject* child : std::vector(failHeartsContent->Children())) {
        Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (!element || !element->ignore) child->Destroy();
    }
    // Lost hearts come first, then the ones left: with 1 loss of 3 this makes one lost and two
    // available.
    for (int lost = 0; lost < modeData.failCount; ++lost) Instantiate(failHeartPrefab, failHeartsContent);
    for (int left = modeData.failCount; left < MAX_FAIL_COUNT; ++left)
        Instantiate(availableHeartPrefab, failHeartsContent);
}

void PVPModeManager::UpdateWinCountText() {
    SetText(winCountText, fmt::format("<color=#32FF00>{}/{}</color>", modeData.winCount, MAX_WIN_COUNT));
}

void PVPModeManager::InitializeRuntimeRewards() {
    // Works from the average upgrade cost of this moment. Callers here run it only while the list
    // is empty, so the panel and the payout use the same amounts even if the cost changes in
    // between.
    runtimeRewardList = ScaleRewards(rewardDataList, PlaneUpgradeControllerABV::Instance()->GetAvgCost());
}

void PVPModeManager::UpdateRewardFrames() {
    if (runtimeRewardList.empty()) InitializeRuntimeRewards();
    // Frames and slots are paired by index, up to the shorter list. With 3 wins in an open period,
    // slots 0 to 2 show as claimed and slot 3 as current; once the period has ended no slot is
    // current.
    for (int i = 0; i < Count(rewardFrames) && i < Count(runtimeRewardList); ++i) {
        if (!rewardFrames[i]) continue;
        const bool current = i == modeData.winCount && modeData.isActive;
        rewardFrames[i]->Init(runtimeRewardList[i].ToDailyFreeRewardData(i < modeData.winCount), current);
    }
}

// Builds a status text from the record without changing it. The seconds left can be negative, for
// a timer that has run out but has not been acted on yet.
void PVPModeManager::UpdateDebugStatus() {
    const std::int64_t now = Now();
    debugStatus = fmt::format("Active: {}\nWins: {}/{}\nFails: {}/{}\n", modeData.isActive ? "True" : "False",
                              modeData.winCount, MAX_WIN_COUNT, modeData.failCount, MAX_FAIL_COUNT);
    if (modeData.isActive) debugStatus += fmt::format("Time Left: {}s\n", modeData.RemainingModeTime(now));
    if (modeData.cooldownEndTime > 0)
        debugStatus += fmt::format("Cooldown Left: {}s\n", modeData.cooldownEndTime - now);
    if (modeData.IsCooldownActive(now)) {
        debugStatus += "State: COOLDOWN";
    } else if (!modeData.isActive || modeData.IsModeExpired(now)) {
        // Also covers a period past its hour that EndMode has not closed yet.
        debugStatus += "State: READY";
    } else {
        debugStatus += "State: ACTIVE";
    }
}

// Opening and closing a period.

void PVPModeManager::OnStartModeButtonClicked() {
    if (Save::Has(kFirstTimeKey)) {
        if (!Gems().CanIBuy(MODE_COST_GEM)) return;
        // Charged before the event is sent, so the event reports the balance after the fee: 250
        // gems become 50, and 50 is sent.
        Gems().Change(-MODE_COST_GEM, true);
        EconomyManager::Instance()->SpendGemEvent(MODE_COST_GEM, TransactionPlacement::pvp_mode_start,
                                                  RoundToInt(Gems().Amount()));
    } else {
        // The first period costs nothing; setting the key makes the fee apply from the next one
        // on.
        Save::SetInt(kFirstTimeKey, 1);
    }
    StartMode();
}

// Opens a period without checking fee, cooldown or unlock level; the button's handler deals with
// the fee before calling this.
void PVPModeManager::StartMode() {
    Log::Error("Start Mode!");
    const int count = Save::AddInt(PVP_MODE_COUNT_KEY, 1);
    // Replaces the whole record: fields not named here return to their defaults, which clears the
    // old wins, losses and cooldown.
    modeData = {.isActive = true, .modeStartTime = Now()};
    SaveToStore();
    SendStartModeEvent(count);
    UpdateUI();
    Log::Info("[PVPModeManager] Mode started!");
}

void PVPModeManager::EndMode() {
    // Sent first, while the record still describes the running period.
    SendFinishEvent(modeData.EndReason());
    modeData.isActive = false;
    // Counted from this moment and not from the end of the hour, so a period that ran out
    // unnoticed starts its eight hours when it is closed.
    modeData.cooldownEndTime = Now() + COOLDOWN_DURATION_SECONDS;
    SaveToStore();
    // Finds the cooldown just set and shows it. Without a cooldown end in the future, UpdateUI and
    // EndMode could call each other again.
    UpdateUI();
    Log::Info("[PVPModeManager] Mode ended, cooldown started!");
}

// A fight.

void PVPModeManager::OnFightButtonClicked() {
    SendStartFightEvent(modeData.RemainingModeTime(Now()));
    // Drawn once and handed to both the search panel and the fight, so the player meets the
    // opponent that was announced.
    NameAndCountry opponent = LeaderboardHelper::Instance()->GetNameAndCountryCode();
    SetShown(searchingPVPPanel, true);
    Ref<PVPModeManager> self = this;
    // The first callback swaps the menu for the fight's elements, the second starts the fight
    // itself. The opponent is captured by copy, since the callback may run after this method has
    // returned.
    searchingPVPPanel->Initiliaze(
        opponent, [self] { self->EnterFight(); }, [self, opponent] { self->Start(self->StartFight(opponent)); });
}

void PVPModeManager::EnterFight() {
    SetShown(pvpModePanel, false);
    for (const Ref<SceneObject>& hidden : uiToHide) SetShown(hidden, false);
    for (const Ref<SceneObject>& element : pvpGameplayElements) SetShown(element, true);
}

// Takes the opponent by value because the routine is suspended across frames, when a reference to
// the caller's object might no longer be valid.
Routine PVPModeManager::StartFight(NameAndCountry opponent) {
    Log::Info("[PVPModeManager] Fight started!");
    co_await NextFrame();
    UIManager::Instance()->PressedPVPButton();
    co_await NextFrame();
    // Marks a fight as under way until BookResult deletes the key.
    Save::SetInt(PVP_GAME_STARTED_KEY, 1);
    CreateEnemyProfile(opponent);
}

// The fight's opponent: the player's own plane, scaled by the period's wins.
void PVPModeManager::CreateEnemyProfile(NameAndCountry realAIInfo) {
    constexpr int kLevelSpread = 2;
    // Near the player's level but not below 0: at level 1 a draw of -2 would give -1 and is raised
    // to 0.
    enemyLevel = std::max(0, PlayerLevel() + Random().Int(-kLevelSpread, kLevelSpread + 1));
    const int wins = modeData.winCount;
    const float dpsMultiplier = PerWin(enemyDPSMultipliers, wins);
    int healthChange = 0;
    // The second chance is drawn only when the first one misses. With 0.3 for extra health and 0.5
    // for less, less health comes up in about 0.7 * 0.5 = 35% of fights.
    if (Random().Value() <= PerWin(extraHealthChanges, wins)) {
        healthChange = 1;
    } else if (Random().Value() <= PerWin(minusHealthChanges, wins)) {
        healthChange = -1;
    }
    const float moveSpeed = PerWin(enemyMoveSpeeds, wins);

    // These components are used without a null check, so they have to sit on the manager's own
    // object.
    Get<AIStatModifier>()->SetEnemyStats(dpsMultiplier, healthChange);
    Get<AISkillController>()->enemyLevel = enemyLevel;
    Get<AIDroneController>()->AddDroneToAI(enemyLevel);
    Get<AIVisualController>()->SetEnemyVisual();
    PVPGameController::Instance()->Initiliaze(realAIInfo, PerWin(enemyScoreMultipliers, wins));
    // The enemy is looked up in the scene and may be absent; the rest of the profile is set either
    // way.
    if (Ref<EnemyAI> ai = Scenes::Find<EnemyAI>()) ai->moveSpeed = moveSpeed;
    Log::Info("[PVPModeManager] Enemy profile created - Level: {}, DPS Multiplier: {}", enemyLevel, dpsMultiplier);
}

void PVPModeManager::PlayerWin(std::string aiName, std::string aiCountryCode, int playerScore, int aiScore,
                               HealthInfo healthInfo) {
    BookResult(true, aiName, aiCountryCode, playerScore, aiScore, healthInfo);
}

void PVPModeManager::PlayerFail(std::string aiName, std::string aiCountryCode, int playerScore, int aiScore,
                                HealthInfo healthInfo) {
    BookResult(false, aiName, aiCountryCode, playerScore, aiScore, healthInfo);
}

// A won slot is kept as owed in the same frame as the win, and paid by the panel's button or the next start.
void PVPModeManager::BookResult(bool won, const std::string& aiName, const std::string& aiCountryCode, int playerScore,
                                int aiScore, HealthInfo healthInfo) {
    // The fight is over whichever way it went, so its marker goes before anything else.
    Save::Delete(PVP_GAME_STARTED_KEY);
    SetShown(staticCurrencyPanel, true);
    HidePVPGameplayElements();
    (won ? modeData.winCount : modeData.failCount) += 1;
    // Saved before the end panel appears, because its callback restarts the scene and OnStarted
    // reads the record back from the store.
    SaveToStore();
    SendFinishFightEvent(won ? "win" : "fail", playerScore, aiScore, healthInfo);

    std::optional<PVPRewardData> reward;
    if (won) {
        Save::AddInt("WinStreak", 1);
        if (runtimeRewardList.empty()) InitializeRuntimeRewards();
        // The count already includes this win, so the first win takes slot 0. A win beyond the end
        // of the list has no reward, and then nothing is stored as owed.
        if (modeData.winCount - 1 < Count(runtimeRewardList)) reward = runtimeRewardList.at(modeData.winCount - 1);
        if (reward) Save::SetString(kUnpaidRewardKey, reward->ToText());
    }
    const Ref<PVPEndPanel>& panel = won ? winPanel : failPanel;
    SetShown(panel, true);
    panel->Initialize(
        aiName, aiCountryCode, aiScore, playerScore, reward, [] { GameManager::Instance()->RestartScene(); },
        healthInfo);
    if (won) {
        Log::Info("[PVPModeManager] Player WON! Score: {} vs {}. Win count: {}", playerScore, aiScore,
                  modeData.winCount);
    } else {
        Log::Info("[PVPModeManager] Player FAILED! Score: {} vs {}. Fail count: {}", playerScore, aiScore,
                  modeData.failCount);
    }
}

// A win whose panel was left without its button: the slot is paid as it stands, at once.
void PVPModeManager::PayLeftoverReward() {
    if (!Save::Has(kUnpaidRewardKey)) return;
    const PVPRewardData reward = PVPRewardData::FromText(Save::GetString(kUnpaidRewardKey));
    // Removed before paying, so a later start finds no key and cannot pay the same slot twice.
    Save::Delete(kUnpaidRewardKey);
    PVPEndPanel::Pay(reward, {});
    Log::Info("[PVPModeManager] A duel's reward that was left unclaimed has been paid.");
}

// Analytics.

void PVPModeManager::SendStartModeEvent(int pvpModeCount) const {
    // The button sets the key before StartMode gets here, so on that path it is the count of 1
    // that marks the first period.
    const bool firstTime = !Save::Has(kFirstTimeKey) || pvpModeCount == 1;
    EventManager::Instance()->TrackEvent(
        "PVPMode_StartMode", LevelManager::Level() + 1,
        Json::Object({{"isFirstTime", firstTime ? 1 : 0}, {"nbr_pvp_mode", pvpModeCount}}));
}

// Reads the counts from the record, so it has to run before a new period replaces them.
void PVPModeManager::SendFinishEvent(const std::string& endReason) const {
    EventManager::Instance()->TrackEvent("PVPMode_FinishEvent", LevelManager::Level() + 1,
                                         Json::Object({{"totalWins", modeData.winCount},
                                                       {"totalFails", modeData.failCount},
                                                       {"endReason", endReason},
                                                       {"nbr_pvp_mode", Save::GetInt(PVP_MODE_COUNT_KEY, 1)},
                                                       {"totalRewardsEarned", modeData.winCount}}));
}

// Sent before the search begins: the counts exclude the coming fight, and the time left is that of
// the press.
void PVPModeManager::SendStartFightEvent(std::int64_t remainingModeTime) const {
    EventManager::Instance()->TrackEvent("PVPMode_StartFight", LevelManager::Level() + 1,
                                         Json::Object({{"winCount", modeData.winCount},
                                                       {"failCount", modeData.failCount},
                                                       {"remainingModeTime", remainingModeTime}}));
}

// Runs after BookResult has raised the count, so the first win is sent with winCount 1. The two
// health fields are flags and not amounts: 0 for a side marked as lost, otherwise 1.
void PVPModeManager::SendFinishFightEvent(const char* result, int playerScore, int enemyScore,
                                          HealthInfo healthInfo) const {
    EventManager::Instance()->TrackEvent("PVPMode_FinishFight", LevelManager::Level() + 1,
                                         Json::Object({{"result", result},
                                                       {"playerScore", playerScore},
                                                       {"enemyScore", enemyScore},
                                                       {"winCount", modeData.winCount},
                                                       {"failCount", modeData.failCount},
                                                       {"playerHealthRemaining", healthInfo.playerLost ? 0 : 1},
                                                       {"enemyHealthRemaining", healthInfo.opponentLost ? 0 : 1}}));
}
