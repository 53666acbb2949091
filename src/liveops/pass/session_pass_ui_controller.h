/*
 * Declares the two parts of the session pass screen: a frame for one level, and the controller
 * that spawns a row of them and keeps them current. A frame draws its state from
 * SessionPassController and reports clicks through signals, leaving the claim to others. The
 * screen controller answers those signals, and changes in XP, level, premium, season or tasks
 * reach it through its private handlers.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "liveops/daily/daily_free_reward_data.h"

class Button;
class DailyFreeRewardFrame;
class Image;
class ScrollView;
class Slider;
class Text;
class SessionPassController;
namespace SeasonPass::Tasks {
class SeasonTaskInstance;
}

// One level of the pass track: its number, its two reward slots and whether it is reached.
class SessionPassLevelFrame : public Component {
public:
    Ref<Text> levelNumberText;
    Ref<Image> levelBadgeImage;
    Color badgeEnabledColor;
    Color badgeDisabledColor;
    // UpdateRewardStates sets it to 0 or 1, with no partial fill.
    Ref<Slider> progressBarFill;
    Ref<DailyFreeRewardFrame> freeRewardFrame;
    Ref<DailyFreeRewardFrame> premiumRewardFrame;
    Ref<Button> freeRewardButton;
    Ref<Button> premiumRewardButton;
    Ref<SceneObject> premiumBadge;
    // Shown on the current level's frame and hidden on those below and above it.
    Ref<SceneObject> lockTransform;

    // Both signals carry the level index, counted from 0, and the slot of the side that was
    // clicked.
    Signal<int, Ref<DailyFreeRewardFrame>> OnFreeRewardClicked;
    Signal<int, Ref<DailyFreeRewardFrame>> OnPremiumRewardClicked;

    int LevelIndex() const { return levelIndex; }
    void Initialize(int level, int currentLevel, bool isPremium);
    void UpdateRewardStates(int currentLevel, bool isPremium);

private:
    // For the premium side, reached is passed as true only if premium is held as well.
    void ShowSide(const Ref<DailyFreeRewardFrame>& slot, const Ref<Button>& button,
                  const std::optional<DailyFreeRewardData>& data, bool reached, bool claimable);

    int levelIndex = 0;
};

// The pass's button on the menu, and its screen: the track of levels with the premium offer, and the season tasks.
class SessionPassUIController : public Singleton<SessionPassUIController> {
public:
    enum class ActiveTab { SessionPass = 0, Mission = 1 };

    Ref<SceneObject> parentPanel;
    Ref<SceneObject> sessionPassPanel, missionPanel;
    Ref<Button> openPanelButton, closePanelButton, sessionPassTabButton, missionTabButton;
    Ref<SceneObject> sessionPassTabActive, missionTabActive;
    Ref<SceneObject> notificationDot, sessionPassTabNotificationDot;
    Ref<Text> mainMenuLevelText, mainMenuXPText;
    Ref<Slider> mainMenuProgressBar;
    Ref<Text> seasonTitleText, remainingTimeText, xpText, levelText;
    Ref<Slider> xpProgressBarImage;
    Ref<SceneObject> scrollContent;
    Ref<ScrollView> scrollRect;
    Template levelFramePrefab;          // carries a SessionPassLevelFrame
    Ref<SceneObject> buyPremiumButton;  // carries the IAPFrame of the pass
    Ref<SceneObject> premiumHeldNote;   // in the offer's place while premium is held

    void OpenPanel();
    void ClosePanel();
    void SwitchToSessionPassTab();
    void SwitchToMissionTab();
    ActiveTab CurrentTab() const { return currentTab; }
    // The position in the list is the level index. Rebuilding the pass tab destroys these frames
    // and refills the list, so a reference taken earlier goes stale.
    const std::vector<Ref<SessionPassLevelFrame>>& LevelFrames() const { return spawnedLevelFrames; }

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void BuildPassTab();
    void SpawnLevelFrames();
    void ScrollToCurrentLevel();
    // The argument is an index into the spawned frames, a float for the arithmetic: 5 aims at the
    // centre of the sixth frame.
    Routine Scroll(float frame);
    Routine Countdown();
    void StopCountdown();
    void UpdateHeader();
    void UpdateXP();
    void UpdatePremiumUI();
    void UpdateMainMenuDisplay();
    void UpdateNotificationDots();
    void UpdateAllFrames();
    void UpdateFrame(int level);
    void ShowTabs();

    void OnFreeRewardClicked(int level, Ref<DailyFreeRewardFrame> slot);
    void OnPremiumRewardClicked(int level, Ref<DailyFreeRewardFrame> slot);
    void OnXPChanged(int xp, int level);
    void OnLevelUp(int level);
    void OnRewardClaimed(int level, bool premium);
    void OnPremiumPurchased();
    void OnNewSeasonStarted(int season);
    void OnTaskChanged(const std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance>& task);

    std::vector<Ref<SessionPassLevelFrame>> spawnedLevelFrames;
    Ref<SessionPassController> controller;
    // Set by the first BuildPassTab and not cleared afterwards; until then the XP, level-up and
    // claim handlers return at once.
    bool isInitialized = false;
    // Keeps hold of the running Countdown so that a tab switch, closing or destruction can stop
    // it.
    RoutineHandle countdown;
    ActiveTab currentTab = ActiveTab::SessionPass;
};

// The fill of an XP bar between the threshold reached and the next.
float XPBarFill(int xp, int levelXP, int nextXP, bool isMaxLevel);
