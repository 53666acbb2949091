#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/time/date_time.h"
#include "liveops/daily/daily_free_reward_data.h"
#include "liveops/league/leader_board_player_data.h"

class CanvasGroup;
class EndlessWavePopUp;
class EndlessWaveStartButton;
class LeaderboardHelper;
class LeaderboardPlayerInfo;
class LinearLayout;
class ScrollView;
class Text;
class Button;

enum class EndlessWaveStatus { ONEndlessWave, CanStartEndlessWave, WaitForClaimReward };

// Vuvirazor Aved: a race of 24 hours against nine made-up bots. Each run adds the waves that it completed to the
// player's score, while each bot climbs on a day drawn when the race was entered. At the end the place decides the
// reward, which is claimed on the race board; then a new race can be entered.
class EndlessWaveManager : public Singleton<EndlessWaveManager> {
public:
    static constexpr int enterCost = 50;  // of the second run of a race
    static constexpr int costIncreaseValue = 25;
    static constexpr int kRaceMinutes = 1440;
    static constexpr int kRowCount = 10;
    static constexpr int kFirstLevel = 7;  // a level index
    static constexpr char dataKey[] = "EndlessWavePlayerDatas";
    static constexpr char attempCountKey[] = "ChampionsRushAttempCount";

    EndlessWaveStatus status = EndlessWaveStatus::CanStartEndlessWave;
    int currentCost = 0;
    std::vector<LeaderBoardPlayerData> players;
    float remaningTime = 0;  // seconds; negative once the race is over

    Ref<CanvasGroup> panel;
    Ref<CanvasGroup> syncPanel;  // covers the board while it fills
    std::vector<Ref<LeaderboardPlayerInfo>> playerInfos;
    Ref<LinearLayout> content;
    Ref<ScrollView> scrollRect;
    Ref<Text> timerText;
    Ref<LeaderboardHelper> leaderboardHelper;
    DateTime utcTime;
    std::vector<Ref<SceneObject>> gamePanelElements;  // hidden when a run starts and ends
    Ref<EndlessWaveStartButton> endlessWaveStartButton;
    Ref<SceneObject> newEndlessWaveTransform;
    Ref<Button> newEndlessWaveStartButton;
    Ref<SceneObject> findingOpponentsPanel;
    Ref<SceneObject> findOpponentPanel;
    Ref<EndlessWavePopUp> endOfWinPanel;
    Ref<EndlessWavePopUp> endOfFailPanel;
    Ref<SceneObject> staticCurrencyPanel;
    Ref<SceneObject> endlessWaveMenuButton;
    Ref<Text> mainMenuText;

    void LogicUpdate();
    void EnterEndlessWave();
    void LoadPlayers();
    void UpdateUI(DateTime dateTimeNow);
    void OpenPanel();
    void ClosePanel();
    void StartEndlessWave();
    void EnableEOLPanel();
    void OpenWithEOL(int gainTrophyCount, Action action);
    void ShowPopUp();
    static std::vector<DailyFreeRewardData> CalculateRewards(int order);
    // The claim: `StoreRaceReset` is the part that the save keeps, made in the frame that pays; the rest hides the
    // pop-ups. Each may be repeated.
    void StoreRaceReset();
    void EndlessWaveRewardClaimed();
    void SavePlayerDatas();
    void DeletePlayerDatas();

    int GetPlayerScore() const;
    void SetPlayerScore(int newScore);

    static int ChampionRushCount();
    static int AttempCount();
    DateTime EndlessWaveStartDate() const;
    void SetEndlessWaveStartDate(DateTime date) const;
    DateTime LastEnterGame() const;
    void SetLastEnterGame(DateTime date) const;

    static std::vector<std::string> GetDifferentCardKeys(int count);
    static std::vector<int> DistributeCards(int totalCards, int typeCount);
    static int CostOf(int attempts);

private:
    void OnStarted() override;
    void Update() override;

    void GenerateFakePlayers();
    void CatchUpBots(double minutesPassed);
    void SortPlayers(bool keepLastOrder);
    int PlayerIndex() const;
    Ref<LeaderboardPlayerInfo> PlayerView() const;
    std::string DateKey(std::string_view name) const;
    double MinutesSinceStart(DateTime now) const;
    bool HasValidRows() const;
    void ShowBoardCover();
    void RevealBoard(float fade, Action then);
    Routine OpeningSequence(bool withPopUp);
    Routine EndOfRunSequence(int gain, Action action);
    void FinishRun(int gain, Action action);
    void OnRunEnded();
    void HideGamePanelElements();
    int Level() const;
    void LiftAbovePopUp(const Ref<SceneObject>& target);
    void Track(const std::string& name, std::vector<std::pair<std::string, int>> parameters);

    int pendingGain = 0;  // waves of the run that ended, kept in the save before the board counts them in
    std::vector<Ref<SceneObject>> lifted;
};
