/*
 * Declares a login calendar whose progress lives in the save, while its frames are filled anew at
 * each opening. DailyRewardSystem hands a status, a reward and a day number to a frame, and the
 * frame reports a click back through GetReward with that number. A frame keeps what it was given,
 * so a claim can redraw it without asking the system again.
 */
#pragma once

#include <vector>

#include "core/economy/item_type.h"
#include "core/singleton.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "liveops/tasks/reward.h"

class Button;
class CanvasGroup;
class Image;
class Text;

// One day of the login calendar.
struct DailyReward {
    Zolvane::RewardType rewardType = Zolvane::RewardType::CURRENCY;
    Sprite rewardSprite;
    Color itemColor;
    ItemType itemType = ItemType::Gem;
    int amount = 0;
};

enum class DailyRewardFrameStatus { TAKEN, TAKEABLE, NOTAVAIBLE };

// One day on the calendar: taken, today's, or still locked.
class DailyRewardFrame : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Image> itemImage;
    Ref<SceneObject> imageEffectTransform;
    Ref<Text> headerText;
    Ref<Text> amountText;
    Ref<Image> borderImage;
    Ref<Image> dayDividerImage;
    Sprite takenOrNotAvaibleDayDividerSprite;
    Sprite takeableDayDividerSprite;
    Ref<SceneObject> claimText;
    Ref<SceneObject> claimedText;
    Ref<SceneObject> lockImage;
    Sprite takenBorderSprite;
    Sprite takeableBorderSprite;
    Sprite notAvailableBorderSprite;
    Ref<Button> button;

    void Init(DailyRewardFrameStatus status, const DailyReward& reward, int day);
    void CloseAll();
    static std::string GetHeaderText(DailyRewardFrameStatus status, int day);
    DailyRewardFrameStatus ShownStatus() const { return shownStatus; }

private:
    void Claim();

    DailyRewardFrameStatus shownStatus = DailyRewardFrameStatus::NOTAVAIBLE;
    DailyReward shownReward;
    // Counted from 1; 0 until the first Init.
    int shownDay = 0;
};

// A calendar of seven login rewards that opens by itself in the menu once a day on the trusted clock.
class DailyRewardSystem : public Singleton<DailyRewardSystem> {
public:
    static constexpr char kFirstOpenKey[] = "DailyRewardFirstOpen";
    static constexpr char kNextRewardKey[] = "NextRewardTime";
    static constexpr char kDayKey[] = "Day";
    static constexpr int kDays = 7;

    Ref<CanvasGroup> dailyRewardPanel;
    Ref<SceneObject> rewardFrameParentTransform;
    Template dailyRewardFramePrefab;  // days 1 to 6
    Ref<DailyRewardFrame> sevenRewardFrame;
    // May hold fewer entries than kDays, as the index wraps around; an empty list keeps the panel
    // from opening.
    std::vector<DailyReward> rewardList;
    // Filled by an opening and emptied when the closing fade ends.
    std::vector<Ref<DailyRewardFrame>> currentDailyRewardFrames;
    Ref<SceneObject> confettiParticle;
    float dailyRewardHour = 24;
    // In seconds, refreshed each frame; negative once the reward is due.
    float remaningTime = 0;

    DateTime NextRewardTime() const;  // the smallest date when it is missing or unreadable
    void SetNextRewardTime(DateTime time) const;
    // The count of claimed days, never below 0; it goes on past kDays.
    int Day() const;
    void SetDay(int day) const;

    void OpenRewardPanel();
    void GetReward(int day, Vec3 from);

private:
    void OnStarted() override;
    void Update() override;
    Routine CheckRoutine();
    void ClosePanel();

    // Set by the first GetReward of an opening, so that a second one pays nothing.
    bool claimed = false;
};
