#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "liveops/daily/daily_free_reward_data.h"
#include "liveops/league/leader_board_player_data.h"
#include "liveops/league/leaderboard_player_info.h"

class Button;
class DailyFreeRewardFrame;
class Image;
class ScrollView;
class Text;
class UiRect;

// The player's row, pinned to the panel's foot while the real one is scrolled out of sight.
class LeaderboardRealPlayerShowAlways : public Component {
public:
    static constexpr float kOpenY = 168;
    static constexpr float kClosedY = -168;

    Ref<LeaderboardPlayerInfo> realPlayerTransform;
    Ref<LeaderboardPlayerInfo> leaderboardPlayerInfo;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> contentTransform;
    Ref<Button> button;
    std::vector<Ref<LeaderboardPlayerInfo>> rows;  // those of the list

    bool IsClosed() const { return isClosed; }
    void Rebind();  // whenever the list's rows are filled anew
    void Open(bool withAnimation);
    void Close(bool withAnimation);
    bool IsVisibleInScrollRect(const UiRect& item) const;

private:
    void OnStarted() override;
    void LateUpdate() override;
    void Slide(float y, bool withAnimation, bool open);

    bool isClosed = false;
    bool animationFlag = false;
    bool isVisible = true;
};

// The week's result: the rank and what it pays.
class LeaderboardPopUp : public Component {
public:
    Ref<Text> orderText;
    Ref<Text> nametext;
    Ref<Button> claimButton;
    std::vector<Ref<DailyFreeRewardFrame>> dailyFreeRewardFrames;
    std::vector<DailyFreeRewardData> dailyFreeRewardDatas;

    void Init(const std::string& name, int order, std::vector<DailyFreeRewardData> rewards);
    void ClaimButtonPressed();
    static std::string GetOrdinalString(int order);
};

// The reward of a promotion, with the picture of the new league.
class LeaderboardWinLeagueRewardPopUp : public Component {
public:
    Ref<Text> nametext;
    Ref<Button> claimButton;
    std::vector<Ref<DailyFreeRewardFrame>> dailyFreeRewardFrames;
    std::vector<DailyFreeRewardData> dailyFreeRewardDatas;
    std::vector<Ref<SceneObject>> newLeagueTransforms;  // league k's picture at k + 1

    void Init(const std::string& name, std::vector<DailyFreeRewardData> rewards, int leagueIndex);
    void ClaimButtonPressed();
};

// Lists what a league's promotion pays, on a tap.
class LeagueRewardButton : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> rewardFrame;
    std::vector<Ref<DailyFreeRewardFrame>> dailyFreeRewardFrames;

    void OpenRewardFrame();
    void CloseRewardFrame();
    void InitiliazeRewards(const std::vector<DailyFreeRewardData>& rewards, bool isCurrent);

private:
    void OnCreated() override;
    void OnDisabled() override { CloseRewardFrame(); }
};

// One league on the ladder.
class LeagueVisualController : public Component {
public:
    Ref<SceneObject> activeTransform;
    Ref<SceneObject> deactiveTransform;
    Ref<Image> arrow;
    Ref<LeagueRewardButton> reward;

    void Enable(bool isEnabled);
    void EnableArrow(bool isDone);
    void EnableReward(bool isEnabled);
    void InitiliazeRewards(const std::vector<DailyFreeRewardData>& rewards, bool isCurrent);
};

class LeaderBoardCloseButton : public Component {
private:
    void OnStarted() override;
};

// A panel that hands out the chest panel as a bonus. Nothing in the game opens it.
class LeaguePromotionPanel : public Component {
public:
    void ClaimBonus();

private:
    void OnEnabled() override;
};
