#pragma once

#include "core/singleton.h"
#include "engine/time/date_time.h"
#include "liveops/league/leader_board_player_data.h"

class Button;
class Canvas;
class CanvasGroup;
class LeaderboardPlayerInfo;
class LeaderboardPopUp;
class LeaderboardRealPlayerShowAlways;
class LeaderboardWinLeagueRewardPopUp;
class LeagueVisualController;
class ScrollView;
class Text;

enum class League { LumraRookie, VortexDivision, PhotonLeague, PlasmaElite, NovaApex };

inline constexpr League kLowestLeague = League::LumraRookie;
inline constexpr League kHighestLeague = League::NovaApex;

std::string NameKeyOf(League league);

// The weekly league: the player's trophies against nineteen made-up rivals, for 168 hours of trusted time. A week runs,
// is done, has its result claimed (and then its promotion, if it earned one), and only then gives way to the next.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    static constexpr int playercount = 20;
    static constexpr int kPromotedRanks = 6;
    static constexpr int kDemotedRanks = 6;

    std::vector<LeaderBoardPlayerData> players;  // best first
    Signal<> OnChanged;                          // the rows or the league

    // The panel, set by the editor.
    Ref<SceneObject> panel;
    Ref<CanvasGroup> syncPanel;                           // covers the rows while they are worked out
    std::vector<Ref<LeaderboardPlayerInfo>> playerInfos;  // one for each row, top to bottom
    Ref<ScrollView> scrollRect;
    Ref<Text> timerText;
    Ref<Button> tapToCloseButton;
    Ref<Button> closeButton;
    Ref<LeaderboardPopUp> endOfWinPanel;
    Ref<LeaderboardPopUp> endOfFailPanel;
    Ref<LeaderboardWinLeagueRewardPopUp> leaderboardWinLeagueRewardPopUp;
    Ref<SceneObject> mainMenuButtonTransform;
    Ref<Text> leagueName;
    std::vector<Ref<LeagueVisualController>> leagueTopVisualControllers;     // the ladder, one for each league
    std::vector<Ref<LeagueVisualController>> leagueSingleVisualControllers;  // the badge of each league
    Ref<SceneObject> demolitionInfo;
    Ref<SceneObject> promotionInfo;
    Ref<LeaderboardRealPlayerShowAlways> pinnedPlayerRow;
    Ref<SceneObject> staticCurrencyPanel;  // the currency bar, lifted over the week-end pop-ups

    static League CurrentLeague();
    static void SetCurrentLeague(League league);
    DateTime LeaderBoardStartDate() const;  // stores one if there is none
    void SetLeaderBoardStartDate(DateTime start) const;
    float RemaningTime(DateTime now) const;  // seconds; negative once the week is over
    int PlayerRank() const;                  // 0 is first

    // By the time at which the scene started, so a run that began within the week still earns its trophies.
    bool CheckLeagueDone();
    bool IsLeagueDone() const;
    void CalculateFakePlayerGains();

    // The league's step at the end of a level: adds the run's trophies, shows them coming in, and then runs `action`
    // once: at a tap on either close button, or a while after the animation.
    void OpenWithEOL(int gainTrophyCount, Action action);
    void OpenPanel();
    void ClosePanel();  // in the menu only
    void UpdateUI(DateTime now);

    // The end of a week. Each claim is stored, with what it decides, in the frame that pays its reward; the pop-ups
    // give way a little later, so that the player sees the claim. A repeated claim changes nothing.
    bool IsResultUnclaimed() const;
    bool IsPromotionUnclaimed() const;
    void StoreResultClaim();     // the rank reward: the week is claimed, and the step up or down is decided
    void LeagueRewardClamied();  // stores the claim if need be, and moves on to the promotion
    void StorePromotion();       // the promotion reward: the step up
    void PromotionRewardClaimed();
    void ResetIfSettled();

private:
    void OnStarted() override;

    Routine OfferWeekEnd();
    void OpenPanelThen(Action closing);
    Routine OpenRoutine(Action closing);
    Routine EndOfLevelRoutine(int gainTrophyCount);
    Routine MoveToNewRank(Ref<LeaderboardPlayerInfo> row, int oldRank, int newRank);
    void OfferClosing();
    void RunClosingAction();
    void ShowPopUp();
    void ShowPromotionPopUp();
    Ref<LeaderboardPlayerInfo> PlayerRowView() const;
    void ShowFrontOfPopUp(const Ref<SceneObject>& target);
    void RemoveFrontOfPopUp(const Ref<SceneObject>& target);

    std::string StartDateKey() const;
    float ElapsedHours() const;
    bool LoadPlayers();
    void GenerateFakePlayers();
    void AddTrophies(int count);
    LeaderBoardPlayerData& PlayerRow() { return players.at(PlayerRank()); }
    void SortPlayers();
    void StorePlayers();
    void PromotionLeague();
    void DemotionLeague();
    void ResetLeague();

    DateTime utcTime;
    Action closingAction;  // of the end of a level
    bool isPromotionRewardClaimProcessing = false;
    float listWheelSensitivity = 1;   // set aside while a run's trophies are shown coming in
    std::vector<Ref<Canvas>> lifted;  // the layers that lift things over the pop-ups
};
