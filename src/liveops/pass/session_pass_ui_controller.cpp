/*
 * Draws the session pass on the menu and on its own screen, and hands clicks on to
 * SessionPassController, which holds the XP, levels and claims shown here. Opening the panel
 * rebuilds the pass tab: old level frames are destroyed, new ones are made from the template, and
 * the strip scrolls to the current level. A click travels from a frame's button through the
 * frame's signal to a claim on the controller, whose own signals then refresh the texts, frames
 * and dots. Signals are added in OnStarted and removed in OnDestroyed, and isInitialized holds
 * back some handlers until the first build.
 */
#include "liveops/pass/session_pass_ui_controller.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/season/season_task_manager.h"
#include "liveops/season/season_task_panel.h"

namespace {

using SeasonPass::Tasks::SeasonTaskManager;

constexpr float kCurrentBadgeScale = 1.1f;
constexpr float kOtherBadgeScale = 0.9f;
constexpr float kCountdownSeconds = 60;
constexpr float kScrollSeconds = 0.3f;

// Falls back when the lookup gives an empty text or hands the key back, so a raw key such as
// SESSION_PASS_SEASON does not reach the screen.
std::string TranslatedOr(std::string_view key, std::string_view fallback) {
    std::string text = Localization::GetTranslation(key, {}, false);
    return text.empty() || text == key ? std::string(fallback) : text;
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetBar(const Ref<Slider>& bar, float fill) {
    if (bar) bar->SetValue(fill);
}

}  // namespace

// Measures progress inside the current level, not from zero: 150 XP between thresholds 100 and 300
// gives 50 / 200 = 0.25. Equal thresholds return 0 before the division, which would otherwise be
// by zero, and the clamp holds XP outside the two thresholds to 0 or 1.
float XPBarFill(int xp, int levelXP, int nextXP, bool isMaxLevel) {
    if (isMaxLevel) return 1;
    if (levelXP == nextXP) return 0;
    return std::clamp(static_cast<float>(xp - levelXP) / static_cast<float>(nextXP - levelXP), 0.0f, 1.0f);
}

void SessionPassLevelFrame::Initialize(int level, int currentLevel, bool isPremium) {
    levelIndex = level;
    SetText(levelNumberText, std::to_string(level + 1));
    // Earlier handlers of this frame are removed first, so a second Initialize does not make one
    // click fire the signal twice.
    freeRewardButton->OnClick.RemoveAll(this);
    premiumRewardButton->OnClick.RemoveAll(this);
    freeRewardButton->OnClick.Add(this, [this] { OnFreeRewardClicked(levelIndex, freeRewardFrame); });
    premiumRewardButton->OnClick.Add(this, [this] { OnPremiumRewardClicked(levelIndex, premiumRewardFrame); });
    UpdateRewardStates(currentLevel, isPremium);
}

// With currentLevel 3, frames 0 to 2 are reached, frame 3 is current, and frame 4 onwards is
// neither and takes the disabled badge color. Claims and premium are read from the controller on
// each call, so calling it again is enough after a change.
void SessionPassLevelFrame::UpdateRewardStates(int currentLevel, bool /*isPremium*/) {
    const SessionPassController& pass = *SessionPassController::Instance();
    const bool reached = levelIndex < currentLevel;
    const bool current = levelIndex == currentLevel;
    if (levelBadgeImage) {
        levelBadgeImage->color = reached || current ? badgeEnabledColor : badgeDisabledColor;
        levelBadgeImage->Object().SetLocalScale(Vec3::All(current ? kCurrentBadgeScale : kOtherBadgeScale));
    }
    // The bar is either empty or full: a reached level fills it, and the current one does so once
    // its progress is at least 1. Half way, at 0.5, it still shows 0.
    float fill = 0;
    if (reached) fill = 1;
    if (current && pass.GetLevelProgress(levelIndex) >= 1) fill = 1;
    SetBar(progressBarFill, fill);
    SetShown(lockTransform, current);

    ShowSide(freeRewardFrame, freeRewardButton, pass.GetFreeRewardData(levelIndex), reached,
             pass.CanClaimFreeReward(levelIndex));
    // Everyone sees the track now, so the premium side stays locked until premium is held.
    ShowSide(premiumRewardFrame, premiumRewardButton, pass.GetPremiumRewardData(levelIndex),
             reached && SessionPassController::IsPremium(), pass.CanClaimPremiumReward(levelIndex));
    SetShown(premiumBadge, true);
}

// Init comes before Claim, so the claimed mark goes onto a slot that already has its data. Without
// data the slot and its button stay as they were. The button is visible only while the reward can
// be claimed.
void SessionPassLevelFrame::ShowSide(const Ref<DailyFreeRewardFrame>& slot, const Ref<Button>& button,
                                     const std::optional<DailyFreeRewardData>& data, bool reached, bool claimable) {
    if (!data) return;
    slot->Init(*data, reached);
    if (data->isClaimed) slot->Claim();
    SetShown(Ref<SceneObject>(button->Object()), claimable);
}

void SessionPassUIController::OnStarted() {
    // Shown to everyone, so a player without premium can reach the offer; the season tasks keep their own gate.
    SetShown(Ref<SceneObject>(openPanelButton->Object()), true);
    SetShown(parentPanel, false);
    openPanelButton->OnClick.Add(this, &SessionPassUIController::OpenPanel);
    closePanelButton->OnClick.Add(this, &SessionPassUIController::ClosePanel);
    sessionPassTabButton->OnClick.Add(this, &SessionPassUIController::SwitchToSessionPassTab);
    missionTabButton->OnClick.Add(this, &SessionPassUIController::SwitchToMissionTab);

    // Must be set before the refresh at the end of this method, since UpdateNotificationDots uses
    // it without a check.
    controller = SessionPassController::Instance();
    controller->OnXPChanged.Add(this, &SessionPassUIController::OnXPChanged);
    controller->OnLevelUp.Add(this, &SessionPassUIController::OnLevelUp);
    controller->OnRewardClaimed.Add(this, &SessionPassUIController::OnRewardClaimed);
    controller->OnPremiumPurchased.Add(this, &SessionPassUIController::OnPremiumPurchased);
    controller->OnNewSeasonStarted.Add(this, &SessionPassUIController::OnNewSeasonStarted);
    if (auto board = SeasonTaskManager::Existing()) {
        board->OnTaskCompleted.Add(this, &SessionPassUIController::OnTaskChanged);
        board->OnTaskClaimed.Add(this, &SessionPassUIController::OnTaskChanged);
    }
    UpdateMainMenuDisplay();
    UpdateNotificationDots();
}

void SessionPassUIController::OnDestroyed() {
    if (controller) {
        controller->OnXPChanged.RemoveAll(this);
        controller->OnLevelUp.RemoveAll(this);
        controller->OnRewardClaimed.RemoveAll(this);
        controller->OnPremiumPurchased.RemoveAll(this);
        controller->OnNewSeasonStarted.RemoveAll(this);
    }
    // The board is looked up again rather than kept, as it may be gone by now.
    if (auto board = SeasonTaskManager::Existing()) {
        board->OnTaskCompleted.RemoveAll(this);
        board->OnTaskClaimed.RemoveAll(this);
    }
    StopCountdown();
}

void SessionPassUIController::OpenPanel() {
    // A player without premium may come back to a season long over: the offer is for the season that runs now.
    if (!controller->IsPremium()) controller->CheckSeasonExpiry();
    // The parent is shown before the tab is built, because Countdown ends at once when the pass
    // panel is not active in the hierarchy.
    SetShown(parentPanel, true);
    SwitchToSessionPassTab();
}

void SessionPassUIController::ClosePanel() {
    SetShown(parentPanel, false);
    StopCountdown();
}

void SessionPassUIController::ShowTabs() {
    SetShown(sessionPassTabActive, currentTab == ActiveTab::SessionPass);
    SetShown(missionTabActive, currentTab == ActiveTab::Mission);
}

void SessionPassUIController::SwitchToSessionPassTab() {
    currentTab = ActiveTab::SessionPass;
    SetShown(sessionPassPanel, true);
    SetShown(missionPanel, false);
    ShowTabs();
    BuildPassTab();
    // The old countdown is stopped first, so showing the tab again does not leave two of them
    // writing the same text.
    StopCountdown();
    countdown = Start(Countdown());
}

void SessionPassUIController::SwitchToMissionTab() {
    currentTab = ActiveTab::Mission;
    SetShown(sessionPassPanel, false);
    SetShown(missionPanel, true);
    ShowTabs();
    if (auto tasks = SeasonTaskPanelController::Existing()) tasks->RefreshTaskList();
    StopCountdown();
}

// The frames must be spawned before the scroll, which gives up on an empty list. From here on
// isInitialized lets the XP, level and claim handlers do their work.
void SessionPassUIController::BuildPassTab() {
    UpdateHeader();
    UpdatePremiumUI();
    SpawnLevelFrames();
    ScrollToCurrentLevel();
    isInitialized = true;
}

void SessionPassUIController::UpdateHeader() {
    SetText(seasonTitleText,
            fmt::format("{} {}", TranslatedOr("SESSION_PASS_SEASON", "Season"), controller->CurrentSeason()));
    UpdateXP();
    // Adding 1 turns the index into a number for the player, and the cap holds it at the total:
    // with 30 levels, index 4 shows 5 and index 30 shows 30.
    SetText(levelText, std::to_string(std::min(controller->CurrentLevel() + 1, controller->TotalLevels())));
    SetText(remainingTimeText,
            fmt::format("{} {}", controller->RemainingDays(), TranslatedOr("SESSION_PASS_DAYS_LEFT", "Days Left")));
}

// The text compares whole XP with the next threshold while the bar covers just the current level,
// so "150 / 300 XP" stands beside a bar at 0.25 when the level began at 100.
void SessionPassUIController::UpdateXP() {
    const int next = controller->GetXPForNextLevel();
    const bool max = controller->IsMaxLevel();
    SetText(xpText, max || next <= 0 ? "MAX" : fmt::format("{} / {} XP", controller->CurrentXP(), next));
    SetBar(xpProgressBarImage, XPBarFill(controller->CurrentXP(), controller->GetCurrentLevelXP(), next, max));
}

void SessionPassUIController::UpdatePremiumUI() {
    SetShown(buyPremiumButton, !controller->IsPremium());
    SetShown(premiumHeldNote, controller->IsPremium());
}

// Frames are pushed in level order, so the position in the list equals the level index, and
// UpdateFrame relies on that.
void SessionPassUIController::SpawnLevelFrames() {
    for (const auto& frame : spawnedLevelFrames) {
        if (frame) frame->Object().Destroy();
    }
    spawnedLevelFrames.clear();
    const int current = controller->CurrentLevel();
    for (int level = 0; level < controller->TotalLevels(); ++level) {
        auto& frame = *Instantiate(levelFramePrefab, scrollContent).Get<SessionPassLevelFrame>();
        frame.Initialize(level, current, controller->IsPremium());
        frame.OnFreeRewardClicked.Add(this, &SessionPassUIController::OnFreeRewardClicked);
        frame.OnPremiumRewardClicked.Add(this, &SessionPassUIController::OnPremiumRewardClicked);
        spawnedLevelFrames.push_back(frame);
    }
}

void SessionPassUIController::ScrollToCurrentLevel() {
    if (!scrollRect || spawnedLevelFrames.empty()) return;
    const int target = std::clamp(controller->CurrentLevel(), 0, Count(spawnedLevelFrames) - 1);
    Start(Scroll(static_cast<float>(target)));
}

// Moves the strip at a steady pace over kScrollSeconds until the target frame's centre is
// mid-view. Sizes are read one frame after the start, not while the new frames are being spawned.
Routine SessionPassUIController::Scroll(float frame) {
    co_await Frames(1);
    const float content = scrollRect->content->Size().x;
    const float viewport = scrollRect->Object().Get<UiRect>()->Size().x;
    // Content no wider than the view has nothing to scroll, and the division below would be by
    // zero or a negative width.
    if (content <= viewport) co_return;
    // Takes the frames as equally wide. With 20 frames, content 4000 and viewport 1000, frame 5
    // has its centre at 5.5 * 200 = 1100, and (1100 - 500) / 3000 gives 0.2. Targets near either
    // end are clamped to 0 or 1.
    const float x = (frame + 0.5f) * content / static_cast<float>(spawnedLevelFrames.size());
    const float to = std::clamp((x - 0.5f * viewport) / (content - viewport), 0.0f, 1.0f);
    const float from = scrollRect->NormalizedPosition();
    for (float elapsed = 0; elapsed < kScrollSeconds;) {
        co_await Frames(1);
        elapsed += Time::Delta();
        scrollRect->SetNormalizedPosition(from + (to - from) * std::min(elapsed / kScrollSeconds, 1.0f));
    }
}

// Writes the remaining days, waits 60 seconds and repeats while the pass panel is visible. A
// hidden panel ends the loop at its next check, so the tab starts a new one whenever it is shown.
Routine SessionPassUIController::Countdown() {
    while (sessionPassPanel && sessionPassPanel->ActiveInHierarchy()) {
        SetText(remainingTimeText,
                fmt::format("{} {}", controller->RemainingDays(), TranslatedOr("SESSION_PASS_DAYS_LEFT", "Days Left")));
        co_await Seconds(kCountdownSeconds);
    }
}

void SessionPassUIController::StopCountdown() {
    countdown.Stop();
}

void SessionPassUIController::UpdateMainMenuDisplay() {
    if (!controller) return;
    SetText(mainMenuLevelText, std::to_string(std::min(controller->CurrentLevel() + 1, controller->TotalLevels())));
    const bool max = controller->IsMaxLevel();
    const int next = controller->GetXPForNextLevel();
    SetText(mainMenuXPText, max ? "MAX" : fmt::format("{}/{}", controller->CurrentXP(), next));
    SetBar(mainMenuProgressBar, XPBarFill(controller->CurrentXP(), controller->GetCurrentLevelXP(), next, max));
}

// The menu dot covers rewards and tasks together, the tab dot rewards alone: 0 pending rewards and
// 2 claimable tasks light the first and not the second.
void SessionPassUIController::UpdateNotificationDots() {
    const int pending = controller->GetPendingRewardCount();
    auto board = SeasonTaskManager::Existing();
    const int tasks = board ? board->GetClaimableTaskCount() : 0;
    SetShown(notificationDot, pending + tasks > 0);
    SetShown(sessionPassTabNotificationDot, pending > 0);
}

void SessionPassUIController::UpdateAllFrames() {
    const int current = controller->CurrentLevel();
    for (const auto& frame : spawnedLevelFrames) frame->UpdateRewardStates(current, controller->IsPremium());
}

void SessionPassUIController::UpdateFrame(int level) {
    // A level without a spawned frame is ignored; otherwise at would throw.
    if (level >= 0 && level < Count(spawnedLevelFrames))
        spawnedLevelFrames.at(static_cast<std::size_t>(level))
            ->UpdateRewardStates(controller->CurrentLevel(), controller->IsPremium());
}

void SessionPassUIController::OnFreeRewardClicked(int level, Ref<DailyFreeRewardFrame> slot) {
    if (controller->ClaimFreeReward(level, slot)) UpdateFrame(level);
}

void SessionPassUIController::OnPremiumRewardClicked(int level, Ref<DailyFreeRewardFrame> slot) {
    if (!controller->IsPremium()) return;
    if (controller->ClaimPremiumReward(level, slot)) UpdateFrame(level);
}

void SessionPassUIController::OnXPChanged(int, int) {
    if (!isInitialized) return;
    UpdateXP();
    UpdateAllFrames();
    UpdateNotificationDots();
    UpdateMainMenuDisplay();
}

void SessionPassUIController::OnLevelUp(int level) {
    if (!isInitialized) return;
    SetText(levelText, std::to_string(std::min(level + 1, controller->TotalLevels())));
    UpdateXP();
    ScrollToCurrentLevel();
    UpdateNotificationDots();
    UpdateMainMenuDisplay();
}

void SessionPassUIController::OnRewardClaimed(int level, bool) {
    if (!isInitialized) return;
    UpdateFrame(level);
    UpdateNotificationDots();
}

// With no frames spawned yet the loop in UpdateAllFrames does nothing, so this handler needs no
// isInitialized check.
void SessionPassUIController::OnPremiumPurchased() {
    UpdatePremiumUI();
    UpdateAllFrames();
    UpdateNotificationDots();
}

// Spawns the frames anew instead of refreshing them, so their number follows TotalLevels.
void SessionPassUIController::OnNewSeasonStarted(int) {
    BuildPassTab();
}

void SessionPassUIController::OnTaskChanged(const std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance>&) {
    UpdateNotificationDots();
    UpdateMainMenuDisplay();
}
