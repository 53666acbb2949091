#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/time/date_time.h"
#include "liveops/daily/daily_free_reward_data.h"
#include "progression/rewards/level_reward.h"

class Button;
class DailyFreeRewardFrame;
class Text;

enum class DailyFreeRewardType { Gem, Card, BossCell };

// A row of four rewards on the trusted clock, taken left to right: the very first for free, the rest each for an
// advertisement. A new row is drawn at the first start 24 hours after the last one was.
class DailyFreeRewardSystem : public Singleton<DailyFreeRewardSystem> {
public:
    static constexpr char key[] = "DailyFreeRewardNextTime_DailyFreeRewardSystem";
    static constexpr char kDataKey[] = "DailyFreeRewardData";
    static constexpr char kFirstTimeKey[] = "FirstTimeFreeReward";
    static constexpr char kPlacement[] = "DailyFreeRewards";
    static constexpr int kFirstLevel = 2;

    std::vector<Ref<DailyFreeRewardFrame>> dailyFreeRewardFrames;  // left to right
    std::vector<DailyFreeRewardData> currentDailyFreeRewardDatas;
    LevelReward currentLevelReward;
    Ref<Text> remaningTimeText;
    bool allRewardsClaimed = false;
    Ref<Button> claimButton;
    Ref<SceneObject> claimAdIcon;  // the AdIcon among the button's children
    Ref<SceneObject> adsNotAvaibleTransform;
    Ref<SceneObject> dailyFreeRewardPanelTransform;
    Ref<SceneObject> shopExc;

    DateTime NextRewardTime() const;
    void SetNextRewardTime(DateTime time) const;

    void GetRewardButtonPressed();
    void CalculateRewardData();
    void CalculateNewRewardDatas();
    void UpdateFrames();
    void UpdateLogic();
    bool ClaimsAreFree() const;  // the first claim of all costs no advertisement

private:
    void OnStarted() override;
    void Update() override;

    void GetReward();
    void SaveCurrentData() const;
    void ReportButtonShown();

    bool showFlag = false;
};
