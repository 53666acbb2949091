/*
 * Runs a timed race between the player and nine bots whose whole day is drawn in advance.
 * LogicUpdate derives the status from the save: no rows, a race in progress, or one waiting to be
 * claimed. The rows live in players and are mirrored in the save; UpdateUI moves the bots on to a
 * given time, ranks everyone and fills the views. A run goes from StartEndlessWave through
 * OnRunEnded and EndOfRunSequence to FinishRun, which adds its waves. Claiming the result deletes
 * the rows, which makes room for the next race.
 */
#include "modes/race/endless_wave_manager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/layers.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "core/ui/ui_manager.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "engine/ui/ui_rect.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_player_info.h"
#include "modes/race/endless_wave_bot_calculator.h"
#include "modes/race/endless_wave_buttons.h"
#include "modes/race/endless_wave_spawner.h"
#include "monetization/revive/revive_panel.h"
#include "progression/cards/card_information_panel.h"
#include "progression/cards/feature.h"
#include "progression/rewards/level_reward.h"

namespace {

using enum EndlessWaveStatus;
using Role = LeaderBoardPlayerRole;

constexpr char kFirstRunKey[] = "HasPlayerStartOneGame";
constexpr char kRaceCountKey[] = "ChampionRushCount";

constexpr float kEndOfRunDelay = 1.5f;
constexpr float kBoardFade = 0.1f;
constexpr float kCoverFadeOnEnd = 0.05f;
constexpr float kShortestFill = 0.1f;
constexpr float kLongestFill = 0.4f;
constexpr float kCentreSeconds = 0.3f;
constexpr float kMoveSeconds = 0.75f;
constexpr float kRowPulse = 1.1f;
constexpr float kRowPulseSeconds = 0.1f;
constexpr float kSettleSteady = 0.5f;
constexpr float kSettleMoved = 0.2f;
constexpr float kShortestMatchmaking = 2;
constexpr float kLongestMatchmaking = 4;
constexpr float kOpponentFound = 1.5f;
constexpr double kStatusRefreshSeconds = 60;
constexpr float kLongestCount = 8;  // of a run into the board; its steps take about four seconds

// One bot is made per entry. Together with the player they must not exceed kRowCount, or
// HasValidRows rejects the race and LogicUpdate drops it.
constexpr Role kBotRoles[] = {Role::Competitive,      Role::Aggressive,  Role::Aggressive,
                              Role::Endgame_Sprinter, Role::Passive,     Role::Passive,
                              Role::Churner,          Role::Late_Joiner, Role::Random_Rival};

struct PlaceReward {
    int gems;
    int cards;
    int cardKinds;
    int bossCells;
};
// Indexed by place from 0, so the winner gets 1250 gems, 10 cards of up to 2 kinds and 5 boss
// cells. The length of the array also decides who gets the winning pop-up.
constexpr std::array kPlaceRewards{PlaceReward{1250, 10, 2, 5}, PlaceReward{1000, 5, 1, 0}, PlaceReward{750, 0, 0, 0}};

}  // namespace

// Start-up and the status.

void EndlessWaveManager::OnStarted() {
    // Below this level the race stays dormant: no status is worked out and failed runs are not
    // listened to.
    if (Level() < kFirstLevel) {
        SetShown(endlessWaveMenuButton, false);
        return;
    }
    SetShown(endlessWaveMenuButton, true);
    leaderboardHelper = LeaderboardHelper::Instance();
    utcTime = TrustedNow();
    LogicUpdate();
    GameManager::Instance()->OnGameFail.Add(this, [this] {
        // The event also comes from other game modes, whose runs must not count for the race.
        if (GameManager::Instance()->gameType != GameType::ENDLESSWAVE) return;
        OnRunEnded();
        After(kEndOfRunDelay, [this] { EnableEOLPanel(); });
    });
}

int EndlessWaveManager::Level() const {
    return LevelManager::Level();
}

void EndlessWaveManager::LogicUpdate() {
    // Comes before the test for a missing save, so that a dropped race is handled as no race in
    // the same pass.
    if (Save::Has(dataKey) && !HasValidRows()) {
        Log::Warning("[EndlessWaveManager] The stored race is unreadable; it is dropped");
        StoreRaceReset();
    }
    if (!Save::Has(dataKey)) {
        status = CanStartEndlessWave;
        // The board of no race shows only the way in.
        SetShown(endlessWaveStartButton, false);
        for (const Ref<LeaderboardPlayerInfo>& view : playerInfos) SetShown(view, false);
        SetShown(newEndlessWaveTransform, true);
        timerText->text = LeaderboardHelper::GetTimeText(kRaceMinutes * 60);  // how long a race will last
        newEndlessWaveStartButton->OnClick.RemoveAll(this);
        newEndlessWaveStartButton->OnClick.Add(this, &EndlessWaveManager::EnterEndlessWave);
        mainMenuText->text = Localization::GetTranslation("Vuvirazor Aved");
        return;
    }
    SetShown(newEndlessWaveTransform, false);
    const DateTime now = TrustedNow();
    if (MinutesSinceStart(now) < kRaceMinutes) {
        status = ONEndlessWave;
        LoadPlayers();
        UpdateUI(utcTime);
    } else {
        status = WaitForClaimReward;
        LoadPlayers();
        UpdateUI(now);
        mainMenuText->text = Localization::GetTranslation("RaceFinish");
    }
    SetShown(mainMenuText, true);
}

// Refreshes the texts while the menu button is visible. The status is left alone here: a race that
// runs out becomes claimable at the next LogicUpdate.
void EndlessWaveManager::Update() {
    if (!endlessWaveMenuButton || !endlessWaveMenuButton->ActiveInHierarchy() || status != ONEndlessWave) return;
    remaningTime = static_cast<float>((EndlessWaveStartDate().AddMinutes(kRaceMinutes) - TrustedNow()).TotalSeconds());
    timerText->text = LeaderboardHelper::GetTimeText(remaningTime);
    mainMenuText->text = Localization::GetTranslation("Ready_To_Play");
}

double EndlessWaveManager::MinutesSinceStart(DateTime now) const {
    return (now - EndlessWaveStartDate()).TotalMinutes();
}

// A damaged save holds no race: rows that cannot be read, too many of them, or none of the player.
bool EndlessWaveManager::HasValidRows() const {
    const auto rows = SerializableLeaderBoardPlayerData::FromJson(Save::GetString(dataKey)).leaderBoardPlayerDatas;
    // Exactly one row must be the player's, because FinishRun and ShowPopUp look it up with at()
    // and no further test.
    return !rows.empty() && Count(rows) <= kRowCount &&
           std::ranges::count_if(rows, &LeaderBoardPlayerData::IsRealPlayer) == 1;
}

// Entering a race.

void EndlessWaveManager::EnterEndlessWave() {
    SetShown(findingOpponentsPanel, true);
    // The search shows for 2 to 4 seconds and the found opponents for another 1.5; until then
    // nothing of the race is stored.
    After(Random().Range(kShortestMatchmaking, kLongestMatchmaking), [this] {
        SetShown(findingOpponentsPanel, false);
        SetShown(findOpponentPanel, true);
        After(kOpponentFound, [this] {
            SetShown(findOpponentPanel, false);
            // The order matters. The start date must be set before LogicUpdate measures the race,
            // LoadPlayers must store the new rows or LogicUpdate would find no race, and OpenPanel
            // acts on the status that LogicUpdate sets.
            SetEndlessWaveStartDate(TrustedNow());
            SetShown(newEndlessWaveTransform, false);
            newEndlessWaveStartButton->OnClick.RemoveAll(this);
            LoadPlayers();
            LogicUpdate();
            OpenPanel();
            Save::SetInt(kRaceCountKey, ChampionRushCount() + 1);
        });
    });
}

// Replaces the rows in memory with the saved ones, so changes not yet saved are lost. Without a
// save it creates a new field and stores it.
void EndlessWaveManager::LoadPlayers() {
    if (!Save::Has(dataKey)) return GenerateFakePlayers();
    players = SerializableLeaderBoardPlayerData::FromJson(Save::GetString(dataKey)).leaderBoardPlayerDatas;
}

void EndlessWaveManager::GenerateFakePlayers() {
    players = {LeaderBoardPlayerData::RealPlayer()};
    const std::vector<Role> roles(std::begin(kBotRoles), std::end(kBotRoles));
    for (const auto& [role, pattern] : EndlessWaveBotCalculator::GenerateForRolesCumulative(roles)) {
        LeaderBoardPlayerData bot;
        const NameAndCountry identity = LeaderboardHelper::Instance()->GetNameAndCountryCode(players);
        bot.name = identity.name;
        bot.countryCode = identity.countryCode;
        bot.role = role;
        // The two lists run in parallel: the score at an index is reached at the time with the
        // same index. Despite its name, targetHours holds minutes since the start of the race.
        for (const EndlessWaveBotCalculator::DayUpdate& update : pattern) {
            bot.targetHours.push_back(update.minute);
            bot.scoreList.push_back(update.cumulativeScore);
        }
        bot.lastHoursValue = pattern.empty() ? 0 : pattern.back().cumulativeScore;
        players.push_back(std::move(bot));
    }
    SavePlayerDatas();
}

// The board.

// A count below zero, which only a spoilt save holds, costs nothing, and a huge one as much as an int holds.
int EndlessWaveManager::CostOf(int attempts) {
    // The first run of a race is free and the price then starts at two steps: with a
    // costIncreaseValue of 10, the runs cost 0, 20, 30 and so on. The sum is done in double, so a
    // huge count does not overflow before the conversion.
    return attempts <= 0 ? 0 : TruncateToInt(static_cast<double>(costIncreaseValue) * (attempts + 1.0));
}

void EndlessWaveManager::UpdateUI(DateTime dateTimeNow) {
    // StartEndlessWave later charges this stored value, the same one the button shows.
    currentCost = CostOf(AttempCount());
    SetShown(endlessWaveStartButton, status == ONEndlessWave);
    if (status == ONEndlessWave) endlessWaveStartButton->Enable(currentCost);

    // The first sort records the standing before the bots move, the second only the places after
    // it. If a bot overtakes a player in place 2, the player ends with lastOrder 2 and order 3.
    SortPlayers(false);
    remaningTime = static_cast<float>((EndlessWaveStartDate().AddMinutes(kRaceMinutes) - dateTimeNow).TotalSeconds());
    timerText->text = LeaderboardHelper::GetTimeTextWithSeconds(remaningTime);
    CatchUpBots(MinutesSinceStart(dateTimeNow));
    SortPlayers(true);

    // View i shows place i, which FinishRun relies on when it turns places into views. Views
    // beyond the last row are hidden.
    for (int i = 0; i < Count(playerInfos); ++i) {
        SetShown(playerInfos[i], i < Count(players));
        if (i < Count(players)) playerInfos[i]->Initiliaze(players[i]);
    }
    SavePlayerDatas();
}

// Each bot stands at the last step of its day that has passed; a bot's score is never lowered by an earlier time.
void EndlessWaveManager::CatchUpBots(double minutesPassed) {
    for (LeaderBoardPlayerData& bot : players) {
        if (bot.IsRealPlayer()) continue;
        const std::vector<int>& minutes = bot.targetHours;
        if (std::ranges::none_of(minutes, [&](int minute) { return minute < minutesPassed; })) {
            bot.score = 0;
            continue;
        }
        // The minutes ascend, so the last match is the latest step reached: with steps at 100, 300
        // and 500 and 350 minutes gone, index is 1 and the second total applies.
        std::size_t index = 0;
        for (std::size_t i = 0; i < minutes.size(); ++i)
            if (minutes[i] <= minutesPassed) index = i;
        if (index < bot.scoreList.size())
            bot.score = std::max(bot.score, bot.scoreList[index]);
        else
            bot.score = 0;
    }
}

void EndlessWaveManager::SortPlayers(bool keepLastOrder) {
    SortByScore(players);
    for (int place = 0; place < Count(players); ++place) {
        players[place].order = place;
        if (!keepLastOrder) players[place].lastOrder = place;
    }
}

int EndlessWaveManager::PlayerIndex() const {
    // Without a row of the player the result is not below Count(players), which is what callers
    // that may run without a race test for.
    return IndexOfRealPlayer(players);
}

Ref<LeaderboardPlayerInfo> EndlessWaveManager::PlayerView() const {
    // Hidden views are passed over, since they can still hold a row from an earlier filling. The
    // result is empty if no visible view shows the player.
    for (const Ref<LeaderboardPlayerInfo>& view : playerInfos)
        if (view->Object().ActiveSelf() && view->leaderboardPlayerInfo.IsRealPlayer()) return view;
    return {};
}

// Shown first, since showing it lets the screen's own entrance fade it in and open it to taps: the board runs its own.
void EndlessWaveManager::ShowBoardCover() {
    SetShown(panel, true);
    Tweens::Kill(*panel);
    panel->alpha = 0;
    // StartEndlessWave and ClosePanel test this flag too, so it blocks them as well as taps.
    panel->interactable = false;
    syncPanel->alpha = 1;
    SetShown(syncPanel, true);
}

void EndlessWaveManager::RevealBoard(float fade, Action then) {
    const Ref<CanvasGroup> cover = syncPanel;
    Tweens::Fade(*syncPanel, 0, fade).OnComplete(this, [cover, then] {
        SetShown(cover, false);
        then();
    });
}

void EndlessWaveManager::OpenPanel() {
    utcTime = TrustedNow();
    switch (status) {
        case WaitForClaimReward: Start(OpeningSequence(true)); break;
        case CanStartEndlessWave:
            ShowBoardCover();
            Tweens::Fade(*panel, 1, kBoardFade).SetEase(Ease::OutSine);
            After(kBoardFade, [this] { RevealBoard(kBoardFade, [this] { panel->interactable = true; }); });
            break;
        case ONEndlessWave:
            // OpeningSequence reads the rows back from the save, so what is in memory has to be
            // stored first.
            SavePlayerDatas();
            Start(OpeningSequence(false));
            break;
    }
}

// Fills the board behind the cover, lifts the cover, scrolls to the player's row and makes it
// shine. For a finished race the result pop-up follows the shine, so the player sees the final
// standing first.
Routine EndlessWaveManager::OpeningSequence(bool withPopUp) {
    ShowBoardCover();
    Tweens::Fade(*panel, 1, kBoardFade).SetEase(Ease::OutSine);
    co_await Seconds(kBoardFade);
    LoadPlayers();
    UpdateUI(utcTime);
    const Ref<LeaderboardPlayerInfo> view = PlayerView();
    co_await Seconds(Random().Range(kShortestFill, kLongestFill));
    if (!view) {  // the race is gone: it was claimed meanwhile
        RevealBoard(kBoardFade, [this] { panel->interactable = true; });
        co_return;
    }
    RevealBoard(kBoardFade, [this, view, withPopUp] {
        leaderboardHelper->CenterToTarget(
            *scrollRect, *view->Object().Get<UiRect>(), kCentreSeconds,
            [this, view, withPopUp] {
                panel->interactable = true;
                view->ShinePlayer([this, withPopUp] {
                    if (withPopUp) ShowPopUp();
                });
            },
            true);
    });
    // Whatever stops the scroll on its way, the board must come to take input.
    co_await Seconds(kBoardFade + kCentreSeconds + kBoardFade);
    // Reached half a second after the cover begins to fade: 0.1 for the fade, 0.3 for the scroll
    // and 0.1 to spare. If the scroll did finish, this changes nothing.
    panel->interactable = true;
}

// The board takes no input while it fills or counts a run in, and closes only when it does.
void EndlessWaveManager::ClosePanel() {
    if (!panel->interactable) return;
    SetShown(panel, false);
    // Measured from the start of the race, not from the last refresh: once a race is a minute old,
    // each closing brings the status up to date.
    if ((TrustedNow() - EndlessWaveStartDate()).TotalSeconds() > kStatusRefreshSeconds) LogicUpdate();
}

// A run.

// Once: the board stops taking input at the first press.
void EndlessWaveManager::StartEndlessWave() {
    // A tap can arrive while the board fades or another run is being played; neither may charge
    // the player.
    if (status != ONEndlessWave || !panel->interactable || GameManager::Instance()->gameStatus != GameStatus::MENU)
        return;
    panel->interactable = false;
    const Ref<CanvasGroup> board = panel;
    Tweens::Fade(*panel, 0, kBoardFade).OnComplete(this, [board] { SetShown(board, false); });

    SetLastEnterGame(TrustedNow());
    UIManager::Instance()->PressedEndlessWaveButton();
    SetLastEnterGame(TrustedNow());
    // The key marks that this race has had its free run. StoreRaceReset deletes it, so the next
    // race begins with a free one again.
    if (Save::Has(kFirstRunKey)) {
        EconomyManager& economy = *EconomyManager::Instance();
        economy.GetItem(ItemType::Gem).Change(static_cast<float>(-currentCost), true);
        economy.SpendGemEvent(currentCost, TransactionPlacement::championsRush, -1, "");
    } else {
        Save::SetInt(kFirstRunKey, 1);
    }
    // Raised only after the charge, which used the price for the old count, and before Track,
    // which reports the new one.
    Save::AddInt(attempCountKey, 1);
    Track("ChampionsRush_StartGame",
          {{"attemptCount", AttempCount()}, {"order", PlayerIndex()}, {"nbr_champion_rush", ChampionRushCount()}});
}

// The waves of a run are kept the moment it ends; the board then only shows them arrive.
void EndlessWaveManager::OnRunEnded() {
    // Held apart from players: SavePlayerDatas adds it to what is stored, while the row in memory
    // keeps its old score for the board to count up from.
    pendingGain = EndlessWaveSpawner::Instance()->waveIndex;
    SavePlayerDatas();
}

void EndlessWaveManager::EnableEOLPanel() {
    OpenWithEOL(EndlessWaveSpawner::Instance()->waveIndex, [] { GameManager::Instance()->RestartScene(); });
}

void EndlessWaveManager::OpenWithEOL(int gainTrophyCount, Action action) {
    Start(EndOfRunSequence(gainTrophyCount, std::move(action)));
}

Routine EndlessWaveManager::EndOfRunSequence(int gain, Action action) {
    scrollRect->wheelSensitivity = 0;
    ShowBoardCover();
    panel->alpha = 1;
    utcTime = TrustedNow();
    // Works on the rows in memory on purpose. Loading them here would bring in the saved score,
    // which already holds pendingGain, and FinishRun would then add the run a second time.
    UpdateUI(utcTime);
    SetShown(endlessWaveStartButton, false);
    const Ref<LeaderboardPlayerInfo> view = PlayerView();
    co_await Seconds(Random().Range(kShortestFill, kLongestFill));
    // The run ends once, whether the board has counted it in or was kept from it.
    const auto ended = std::make_shared<bool>(false);
    // Copies of the action go into several callbacks, and the shared flag ties them together:
    // whichever comes first, the end of FinishRun or the timeout below, runs it and the other does
    // nothing.
    action = [ended, action] {
        if (!std::exchange(*ended, true)) action();
    };
    if (!view) {
        action();  // no race to count the run in
        co_return;
    }
    RevealBoard(kCoverFadeOnEnd, [this, view, gain, action] {
        leaderboardHelper->CenterToTarget(
            *scrollRect, *view->Object().Get<UiRect>(), 0,
            [this, view, gain, action] {
                view->ShinePlayer([this, view, gain, action] {
                    view->GainTrophy(gain, [this, gain, action] { FinishRun(gain, action); });
                });
            },
            false);
    });
    // Counted from the moment the cover starts to fade, so a scroll, shine or count that never
    // reports back still lets the run end.
    co_await Seconds(kLongestCount);
    action();
}

void EndlessWaveManager::FinishRun(int gain, Action action) {
    const auto oldIndex = static_cast<int>(std::ranges::find(playerInfos, PlayerView()) - playerInfos.begin());
    // The gain moves from pendingGain into the row. Both steps must happen before the next save,
    // or the waves would be stored twice.
    players.at(PlayerIndex()).score += gain;
    pendingGain = 0;
    // The places before the gain become lastOrder, so the change shown is the one that this run
    // made.
    for (LeaderBoardPlayerData& row : players) row.lastOrder = row.order;
    SortByScore(players);
    for (int place = 0; place < Count(players); ++place) players[place].order = place;
    const int newIndex = PlayerIndex();

    // The last step on both paths below. It saves and reports before the action, since the action
    // given by EnableEOLPanel restarts the scene.
    const auto settle = [this, gain, action] {
        SavePlayerDatas();
        const RevivePanel& revive = *UIManager::Instance()->revivePanel->Get<RevivePanel>();
        Track("ChampionsRush_FinishGame", {{"score", gain},
                                           {"attemptCount", AttempCount()},
                                           {"reviveUsedByAds", revive.reviveUsedByAds ? 1 : 0},
                                           {"reviveUsedByGem", revive.reviveUsedByGem ? 1 : 0},
                                           {"reviveUsedByIAP", revive.reviveUsedByIAP ? 1 : 0},
                                           {"order", PlayerIndex()},
                                           {"nbr_champion_rush", ChampionRushCount()}});
        action();
    };
    // With no change of place there is nothing to animate, just a pause of half a second.
    if (newIndex == oldIndex) {
        After(kSettleSteady, settle);
        return;
    }

    const Ref<LeaderboardPlayerInfo> view = playerInfos.at(oldIndex);
    Tweens::Scale(view->Object(), kRowPulse, kRowPulseSeconds)
        .OnComplete(this, [this, view, oldIndex, newIndex, settle] {
            // Negative when the player climbs: from index 7 to index 4 gives -3.
            view->UpdateOrderDiff(newIndex - oldIndex);
            content->SetEnabled(false);  // the row flies over the others, which keep their places
            const Ref<LeaderboardPlayerInfo> target = playerInfos.at(newIndex);
            leaderboardHelper->CenterToTarget(*scrollRect, *target->Object().Get<UiRect>(), kMoveSeconds, {}, true);
            // Counts the place number along with the flight, over the same 0.75 seconds and with
            // the same easing; the fraction is cut off so that whole places show.
            Tweens::Value(this, static_cast<float>(oldIndex), static_cast<float>(newIndex), kMoveSeconds,
                          [view](float place) { view->UpdateOrder(TruncateToInt(place)); })
                .SetEase(Ease::InOutSine);
            Tweens::MoveLocal(view->Object(), target->Object().LocalPosition(), kMoveSeconds)
                .SetEase(Ease::InOutSine)
                .OnComplete(this, [this, view, settle] {
                    Tweens::Scale(view->Object(), 1, kRowPulseSeconds).OnComplete(this, [this, settle] {
                        // The flown view still belongs to the old index. Refilling the views gives
                        // each the row of its own place, and switching the layout back on returns
                        // them to their slots, so that view i shows place i again.
                        for (int i = 0; i < Count(playerInfos) && i < Count(players); ++i)
                            playerInfos[i]->Initiliaze(players[i]);
                        content->SetEnabled(true);
                        After(kSettleMoved, settle);
                    });
                });
        });
}

void EndlessWaveManager::HideGamePanelElements() {
    for (const Ref<SceneObject>& element : gamePanelElements) SetShown(element, false);
}

void EndlessWaveManager::Track(const std::string& name, std::vector<std::pair<std::string, int>> parameters) {
    // Reporting an event has a side effect: each call also hides the game panel's elements.
    HideGamePanelElements();
    std::vector<Json::Member> members;
    for (auto& [key, value] : parameters) members.emplace_back(std::move(key), Json(value));
    // The level is reported counting from 1, and the addition stops at the largest int instead of
    // overflowing.
    EventManager::Instance()->TrackEvent(name, SaturatingAdd(Level(), 1), Json::Object(std::move(members)));
}

// The result.

void EndlessWaveManager::ShowPopUp() {
    // Needs the player's row, with the place that UpdateUI gave it; places 0 to 2 count as the
    // podium.
    const int place = players.at(PlayerIndex()).order;
    const bool onThePodium = place < Count(kPlaceRewards);
    const Ref<EndlessWavePopUp> popUp = onThePodium ? endOfWinPanel : endOfFailPanel;
    SetShown(popUp, true);
    // Off the podium the list is empty, and the claim button then goes straight to the reset.
    popUp->Init(LeaderboardPlayerInfo::DisplayedPlayerName(), place,
                onThePodium ? CalculateRewards(place) : std::vector<DailyFreeRewardData>{});
    LiftAbovePopUp(staticCurrencyPanel);
    LiftAbovePopUp(CardInformationPanel::Instance()->panelTransform);
    Track("ChampionsRush_FinishEvent", {{"cumulativeScore", GetPlayerScore()},
                                        {"order", place},
                                        {"attemptCount", AttempCount()},
                                        {"nbr_champion_rush", ChampionRushCount()}});
    EventBus::Publish(GameEvents::ChampionRushEndedEvent{place});
}

void EndlessWaveManager::LiftAbovePopUp(const Ref<SceneObject>& target) {
    // An object with a canvas of its own is left alone and not remembered, so
    // EndlessWaveRewardClaimed removes only canvases that were added here. It also makes a second
    // call do nothing.
    if (!target || target->Get<Canvas>()) return;
    Canvas& layer = target->Add<Canvas>();
    layer.sortingLayer = SortingLayers::Canvas;
    layer.sortingOrder = 1;
    lifted.push_back(target);
}

std::vector<DailyFreeRewardData> EndlessWaveManager::CalculateRewards(int order) {
    // Any place off the podium earns nothing. The second place gets 1000 gems and 5 cards of one
    // kind, the third 750 gems alone.
    if (order < 0 || order >= Count(kPlaceRewards)) return {};
    const PlaceReward& reward = kPlaceRewards.at(order);
    std::vector<DailyFreeRewardData> rows{DailyFreeRewardData::Of(ItemType::Gem, static_cast<float>(reward.gems))};
    const std::vector<std::string> keys =
        reward.cards > 0 ? GetDifferentCardKeys(reward.cardKinds) : std::vector<std::string>{};
    if (!keys.empty()) {
        // The gem type with amount 0 is just a filler; GetReward recognises a card row by its
        // cardAmounts. If no card is unlocked, the row is left out.
        DailyFreeRewardData cards{.itemType = ItemType::Gem, .amount = 0, .cardKeys = keys};
        cards.cardAmounts = DistributeCards(reward.cards, Count(keys));
        rows.push_back(std::move(cards));
    }
    if (reward.bossCells > 0)
        rows.push_back(DailyFreeRewardData::Of(ItemType::BossCell, static_cast<float>(reward.bossCells)));
    return rows;
}

std::vector<std::string> EndlessWaveManager::GetDifferentCardKeys(int count) {
    std::vector<std::string> candidates;
    const int level = LevelManager::Level();
    for (const std::shared_ptr<Feature>& feature : AllFeatures())
        if (feature->Type() != CardType::DRONE && feature->UnlockLevel() <= level)
            candidates.push_back(feature->CardKey());
    // Shuffles by swapping each entry with a random one from itself onward, so the cut below keeps
    // a random choice in which no entry is taken twice.
    for (int i = 0; i < Count(candidates); ++i)
        std::swap(candidates[i], candidates[Random().Int(i, Count(candidates))]);
    // Never grows the list: asking for 2 kinds when 1 is unlocked gives 1, and a negative count
    // gives none.
    candidates.resize(std::min(Count(candidates), std::max(count, 0)));
    return candidates;
}

std::vector<int> EndlessWaveManager::DistributeCards(int totalCards, int typeCount) {
    std::vector<int> amounts;
    // One amount per kind, in the order of the card keys, as the two lists are read side by side.
    for (int part = 0; part < typeCount; ++part) amounts.push_back(Distribute(totalCards, typeCount, part));
    return amounts;
}

// With the rows deleted, LogicUpdate next finds no race. The start date may stay, because entering
// a race overwrites it, and the race count stays because it runs across races.
void EndlessWaveManager::StoreRaceReset() {
    Save::SetInt(attempCountKey, 0);
    SetLastEnterGame(DateTime{});
    Save::Delete(kFirstRunKey);
    DeletePlayerDatas();
}

void EndlessWaveManager::EndlessWaveRewardClaimed() {
    // Needed here too, since a pop-up without rewards arrives without passing through GetReward.
    StoreRaceReset();
    for (const Ref<EndlessWavePopUp>& popUp : {endOfWinPanel, endOfFailPanel})
        if (popUp && popUp->Object().ActiveSelf()) Transition::Hide(popUp->Object());
    // The list is emptied as it is read, so the calls that follow for further reward rows find
    // nothing left to remove. An object or its canvas may be gone by then, hence both tests.
    for (const Ref<SceneObject>& target : std::exchange(lifted, {}))
        if (target)
            if (Ref<Canvas> layer = target->Get<Canvas>()) layer->Remove();
}

// The save.

void EndlessWaveManager::SavePlayerDatas() {
    // Works on a copy. With a score of 40 and a pendingGain of 12, the save gets 52, sorted into
    // its new place, while players keeps 40.
    std::vector<LeaderBoardPlayerData> rows = players;
    if (pendingGain != 0 && IndexOfRealPlayer(rows) < Count(rows)) {
        rows.at(IndexOfRealPlayer(rows)).score += pendingGain;
        SortByScore(rows);
    }
    Save::SetString(dataKey, SerializableLeaderBoardPlayerData{rows}.ToJson());
}

void EndlessWaveManager::DeletePlayerDatas() {
    // Emptied together with the save, or a later SavePlayerDatas would write the old rows back.
    players = {};
    Save::Delete(dataKey);
}

int EndlessWaveManager::GetPlayerScore() const {
    const int index = PlayerIndex();
    // Without a race the result is -1, which tells it apart from a score of 0.
    return index < Count(players) ? players[index].score : -1;
}

void EndlessWaveManager::SetPlayerScore(int newScore) {
    const int index = PlayerIndex();
    if (index >= Count(players)) return;
    players[index].score = newScore;
    SavePlayerDatas();
}

int EndlessWaveManager::ChampionRushCount() {
    // The first reading also stores the 1, so the count never reads as missing afterwards.
    if (!Save::Has(kRaceCountKey)) Save::SetInt(kRaceCountKey, 1);
    return Save::GetInt(kRaceCountKey);
}

int EndlessWaveManager::AttempCount() {
    return Save::GetInt(attempCountKey);
}

std::string EndlessWaveManager::DateKey(std::string_view name) const {
    // The object's name is part of the key, so renaming the object in the scene loses the stored
    // dates, and a race in progress would then count as over.
    return std::string(name) + Object().name;
}

// An absent or unreadable date is the earliest one, so a stored race counts as long over.
DateTime EndlessWaveManager::EndlessWaveStartDate() const {
    const std::string key = DateKey("EndlessWaveStartDate");
    if (std::optional<DateTime> date = Save::GetDate(key)) return *date;
    // The default is written back, so later readings find a stored date.
    SetEndlessWaveStartDate(DateTime{});
    return DateTime{};
}

void EndlessWaveManager::SetEndlessWaveStartDate(DateTime date) const {
    Save::SetDate(DateKey("EndlessWaveStartDate"), date);
}

DateTime EndlessWaveManager::LastEnterGame() const {
    const std::string key = DateKey("LastEnterGame");
    if (std::optional<DateTime> date = Save::GetDate(key)) return *date;
    SetLastEnterGame(DateTime{});
    return DateTime{};
}

void EndlessWaveManager::SetLastEnterGame(DateTime date) const {
    Save::SetDate(DateKey("LastEnterGame"), date);
}
