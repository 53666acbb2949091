/*
 * Runs a week-long league between the player and made-up rivals, all kept in the save. A start
 * loads or creates the rows, applies the gains that are due and offers an unclaimed result. Scores
 * flow from the trophy balance into the player's row, then through SortPlayers and StorePlayers;
 * UpdateUI shows the rows by rank. After the week, the claim of the result moves the league down
 * or marks a promotion, and the claim of the promotion moves it up. ResetIfSettled starts the next
 * week when nothing is left to claim.
 */
#include "liveops/league/leaderboard_manager.h"

#include <algorithm>
#include <array>

#include "core/economy/economy_manager.h"
#include "core/layers.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/routine.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "engine/ui/ui_rect.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/league_rewards.h"
#include "liveops/league/league_rivals.h"
#include "liveops/league/league_screens.h"
#include "monetization/store/offers/pop_up_manager.h"
#include "progression/cards/card_information_panel.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {

constexpr const char* kRowsKey = "LeaderBoardPlayerDatas";
constexpr const char* kLeagueKey = "PlayerLeague";
constexpr const char* kDoneKey = "LeagueDone";
constexpr const char* kClaimedKey = "PopUpClaimed";
constexpr const char* kPromotionPendingKey = "LeaguePromotionPending";

constexpr float kWeekHours = 168;
// Ranks 0 to 2 see the winning pop-up.
constexpr int kPodiumRanks = 3;
constexpr float kCentringSeconds = 0.3f;
constexpr float kAutoCloseSeconds = 3;
constexpr float kRankMoveScale = 1.1f;
constexpr float kRankMoveScaleSeconds = 0.1f;
constexpr float kRankMoveCentringSeconds = 0.75f;
constexpr float kRankMoveSeconds = 0.6f;

Item& Trophies() {
    return EconomyManager::Instance()->GetItem(ItemType::LeaderBoardTrophy);
}

// For the log; the name on screen goes through NameKeyOf and the translations.
const char* NameOf(League league) {
    constexpr std::array kNames{"LumraRookie", "VortexDivision", "PhotonLeague", "PlasmaElite", "NovaApex"};
    return kNames.at(static_cast<std::size_t>(league));
}

// Does not check the ends, so callers first make sure that the league is not the highest or the
// lowest.
League Stepped(League league, int steps) {
    return League{static_cast<int>(league) + steps};
}

}  // namespace

std::string NameKeyOf(League league) {
    return fmt::format("Leaderbord_League_{}", static_cast<int>(league));
}

void LeaderboardManager::OnStarted() {
    // Must come first: ElapsedHours measures from utcTime, and CheckLeagueDone depends on it.
    utcTime = TrustedNow();
    CheckLeagueDone();
    if (!LoadPlayers()) {
        // A finished week whose rows are lost has no result to claim.
        if (Save::GetFlag(kDoneKey)) return ResetLeague();
        GenerateFakePlayers();
    }
    CalculateFakePlayerGains();
    // Comes before the offer of the week's end, so a week with nothing left to claim is replaced
    // before it is shown.
    ResetIfSettled();

    SetShown(mainMenuButtonTransform, true);
    UpdateUI(utcTime);
    Start(OfferWeekEnd());
}

// A week's end that is not yet claimed, or a promotion that is not, comes back at every start until it is; a tutorial
// keeps both for a later start. The tutorials that this load brings begin with its first frame.
Routine LeaderboardManager::OfferWeekEnd() {
    co_await NextFrame();
    if (TutorialController::Instance()->tutorialActive) co_return;
    // The result goes first because its claim itself leads on to the promotion; the second branch
    // serves a quit between the two claims.
    if (IsResultUnclaimed()) {
        OpenPanelThen([this] { ShowPopUp(); });
    } else if (IsPromotionUnclaimed()) {
        OpenPanelThen([this] { ShowPromotionPopUp(); });
    }
}

League LeaderboardManager::CurrentLeague() {
    // A stored number outside the known leagues reads as the nearest one.
    return std::clamp(League{Save::GetInt(kLeagueKey)}, kLowestLeague, kHighestLeague);
}

void LeaderboardManager::SetCurrentLeague(League league) {
    Save::SetInt(kLeagueKey, static_cast<int>(league));
}

std::string LeaderboardManager::StartDateKey() const {
    // The object's name is part of the key, so renaming the object in the scene loses the start
    // date and begins the week's clock anew.
    return "LeaderBoardStartDate" + Object().name;
}

DateTime LeaderboardManager::LeaderBoardStartDate() const {
    // This getter writes: the first read without a stored date makes one within about a second of
    // now, and later reads return that same date.
    if (!Save::GetDate(StartDateKey())) SetLeaderBoardStartDate(TrustedNow().AddSeconds(Random().Range(-0.5f, 1.5f)));
    return *Save::GetDate(StartDateKey());
}

void LeaderboardManager::SetLeaderBoardStartDate(DateTime start) const {
    Save::SetDate(StartDateKey(), start);
}

float LeaderboardManager::RemaningTime(DateTime now) const {
    // Negative once the week is over. 100 hours in, 68 hours or 244800 seconds remain, shown as
    // "2D:20H".
    return static_cast<float>((LeaderBoardStartDate().AddHours(kWeekHours) - now).TotalSeconds());
}

float LeaderboardManager::ElapsedHours() const {
    return static_cast<float>((utcTime - LeaderBoardStartDate()).TotalHours());
}

bool LeaderboardManager::IsLeagueDone() const {
    return Save::GetFlag(kDoneKey);
}

bool LeaderboardManager::CheckLeagueDone() {
    // Exactly 168 hours is not yet done. The flag is stored and not cleared here, so a finished
    // week stays finished until ResetLeague.
    const bool done = ElapsedHours() > kWeekHours;
    if (done) Save::SetFlag(kDoneKey, true);
    return done;
}

int LeaderboardManager::PlayerRank() const {
    // A place in the list, 0 for the first, so it is a rank as long as the rows are sorted.
    return IndexOfRealPlayer(players);
}

bool LeaderboardManager::LoadPlayers() {
    players = SerializableLeaderBoardPlayerData::FromJson(Save::GetString(kRowsKey)).leaderBoardPlayerDatas;
    // Rows count as valid with the full number and exactly one player's row, so changing
    // playercount makes a stored board unusable. The rows are replaced even when this returns
    // false, and the caller has to make new ones.
    return Count(players) == playercount && std::ranges::count_if(players, &LeaderBoardPlayerData::IsRealPlayer) == 1;
}

void LeaderboardManager::GenerateFakePlayers() {
    players = {LeaderBoardPlayerData::RealPlayer()};
    for (LeaderBoardPlayerRole role : LeagueRivals::DrawRoles(playercount - 1)) {
        LeaderBoardPlayerData rival = LeagueRivals::CreateFakePlayer(role);
        // Asked with the rows made so far, so that each new rival is compared with the earlier
        // ones; that is why it happens before push_back.
        const NameAndCountry identity = LeaderboardHelper::Instance()->GetNameAndCountryCode(players);
        rival.name = identity.name;
        rival.countryCode = identity.countryCode;
        players.push_back(std::move(rival));
    }
    // A new board starts a new week. The rows are not saved here: both callers go on to
    // CalculateFakePlayerGains, which stores them.
    SetLeaderBoardStartDate(TrustedNow());
}

void LeaderboardManager::CalculateFakePlayerGains() {
    // Sorting before the gains as well makes the second sort's lastOrder the rank held just before
    // this round.
    SortPlayers();
    const int playerScore = TruncateToInt(Trophies().Amount());
    PlayerRow().score = playerScore;

    const float hours = ElapsedHours();
    for (LeaderBoardPlayerData& rival : players) {
        if (rival.IsRealPlayer()) continue;
        LeagueRivals::ApplyDueGains(rival, hours, playerScore);
        // The last argument is the number of full days gone: 50 hours give 2.
        LeagueRivals::ApplyPacerRules(rival, playerScore, FloorToInt(hours / 24));
    }
    SortPlayers();
    StorePlayers();
}

void LeaderboardManager::SortPlayers() {
    SortByScore(players);
    // A row that climbs from place 5 to place 3 ends with lastOrder 5 and order 3. Each sort
    // overwrites lastOrder, so a sort that moves nothing leaves both equal.
    for (int rank = 0; rank < Count(players); ++rank)
        players[rank].lastOrder = std::exchange(players[rank].order, rank);
}

void LeaderboardManager::StorePlayers() {
    Save::SetString(kRowsKey, SerializableLeaderBoardPlayerData{players}.ToJson());
    // Comes after the save, so a listener that reads the stored rows finds the new ones.
    OnChanged();
}

void LeaderboardManager::OpenWithEOL(int gainTrophyCount, Action action) {
    utcTime = TrustedNow();
    CalculateFakePlayerGains();
    // Set before the branch, because without a panel the action runs at once, after the trophies
    // are added.
    closingAction = std::move(action);
    if (!panel) {
        AddTrophies(gainTrophyCount);
        return RunClosingAction();
    }
    Start(EndOfLevelRoutine(gainTrophyCount));
}

// The trophies are stored before they are shown coming in, so that a quit during the show keeps them.
Routine LeaderboardManager::EndOfLevelRoutine(int gainTrophyCount) {
    // RunClosingAction puts the saved value back.
    listWheelSensitivity = std::exchange(scrollRect->wheelSensitivity, 0.0f);  // the list moves by itself here
    SetShown(closeButton, false);
    SetShown(tapToCloseButton, false);
    panel->SetActive(true);
    syncPanel->Object().SetActive(true);
    syncPanel->alpha = 1;
    UpdateUI(utcTime);
    const int oldRank = PlayerRank();
    // Row views stand in rank order, so the view is picked before the trophies re-sort the rows;
    // afterwards PlayerRowView could return one that still shows a rival.
    const Ref<LeaderboardPlayerInfo> row = PlayerRowView();
    AddTrophies(gainTrophyCount);

    co_await Seconds(Random().Range(0.2f, 0.5f));
    Tween uncover = Tweens::Fade(*syncPanel, 0, 0.05f);
    co_await uncover;
    syncPanel->Object().SetActive(false);
    LeaderboardHelper::Instance()->CenterToTarget(*scrollRect, *row->Object().Get<UiRect>(), 0, {}, false);

    // Lives in the coroutine's frame, so the callback may set it by reference while this routine
    // waits.
    bool counted = false;
    row->GainTrophy(gainTrophyCount, [&counted] { counted = true; });
    co_await Until([&counted] { return counted; });
    const int newRank = PlayerRank();
    if (newRank != oldRank) co_await MoveToNewRank(row, oldRank, newRank);
    OfferClosing();
}

// The player's row lifts, climbs over the rows it has passed to its new place while the list follows and its rank
// counts, and settles; then every row shows the new order.
Routine LeaderboardManager::MoveToNewRank(Ref<LeaderboardPlayerInfo> row, int oldRank, int newRank) {
    SceneObject& moving = row->Object();
    Tween lift = Tweens::Scale(moving, kRankMoveScale, kRankMoveScaleSeconds);
    co_await lift;

    // Negative for a climb: from place 8 to place 5 it is -3.
    row->UpdateOrderDiff(newRank - oldRank);
    const Ref<LeaderboardPlayerInfo> place = playerInfos.at(newRank);
    LeaderboardHelper::Instance()->CenterToTarget(*scrollRect, *place->Object().Get<UiRect>(), kRankMoveCentringSeconds,
                                                  {}, true);
    Tweens::Value(row.Get(), static_cast<float>(oldRank), static_cast<float>(newRank), kRankMoveSeconds,
                  [row](float shown) { row->UpdateOrder(RoundToInt(shown)); })
        .SetEase(Ease::InOutSine);
    // Heads for the spot of the view that stands at the new rank; the other views stay where they
    // are during the climb.
    Tween climb = Tweens::MoveLocal(moving, place->Object().LocalPosition(), kRankMoveSeconds).SetEase(Ease::InOutSine);
    co_await climb;

    Tween settle = Tweens::Scale(moving, 1, kRankMoveScaleSeconds);
    co_await settle;
    // Binds each view to its rank again, so the view that moved now shows the row at the old rank.
    UpdateUI(utcTime);
    scrollRect->content->RebuildLayout();  // the row that moved goes back to its own place, now showing a rival
}

void LeaderboardManager::OfferClosing() {
    SetShown(closeButton, true);
    SetShown(tapToCloseButton, true);
    // If the player closes earlier, the action is already used up and this later call does
    // nothing.
    After(kAutoCloseSeconds, [this] { RunClosingAction(); });
}

void LeaderboardManager::RunClosingAction() {
    // Stops a second call, and keeps a panel opened from the menu from getting a wheel sensitivity
    // that no show has saved.
    if (!closingAction) return;
    if (scrollRect) scrollRect->wheelSensitivity = listWheelSensitivity;
    // Emptied before it is called, so an action that closes the panel again does not run twice.
    const Action action = std::exchange(closingAction, {});
    action();
}

Ref<LeaderboardPlayerInfo> LeaderboardManager::PlayerRowView() const {
    return playerInfos.at(PlayerRank());
}

void LeaderboardManager::OpenPanel() {
    OpenPanelThen({});
}

void LeaderboardManager::OpenPanelThen(Action closing) {
    // Without a panel `closing` is dropped, not run.
    if (!panel) return;
    Start(OpenRoutine(std::move(closing)));
}

// Despite its name, `closing` runs at the end of the opening, after the player's row has shone; it
// is separate from closingAction.
Routine LeaderboardManager::OpenRoutine(Action closing) {
    PopUpManager::Instance()->CloseAllPopUps();  // no menu offer stays over or under the league
    SetShown(closeButton, true);
    SetShown(tapToCloseButton, false);
    Transition::Show(*panel);
    const Ref<CanvasGroup> group = panel->GetOrAdd<CanvasGroup>();
    group->interactable = false;  // until the list has come to the player's row
    syncPanel->Object().SetActive(true);
    syncPanel->alpha = 1;
    co_await Seconds(0.1f);
    // Done under the sync cover, so the list does not change before the player's eyes.
    CalculateFakePlayerGains();
    UpdateUI(utcTime);
    co_await Seconds(Random().Range(0.1f, 0.4f));
    Tween uncover = Tweens::Fade(*syncPanel, 0, 0.1f);
    co_await uncover;
    syncPanel->Object().SetActive(false);

    const Ref<LeaderboardPlayerInfo> row = PlayerRowView();
    bool centred = false;
    LeaderboardHelper::Instance()->CenterToTarget(
        *scrollRect, *row->Object().Get<UiRect>(), kCentringSeconds, [&centred] { centred = true; }, true);
    co_await Until([&centred] { return centred; });
    group->interactable = true;
    bool shone = false;
    row->ShinePlayer([&shone] { shone = true; });
    co_await Until([&shone] { return shone; });
    if (closing) closing();
}

void LeaderboardManager::ClosePanel() {
    RunClosingAction();
    // After a level the action alone decides what comes next; the panel is not hidden here and the
    // week is not reset.
    if (GameManager::Instance()->gameStatus != GameStatus::MENU) return;
    if (panel) Transition::Hide(*panel);
    // A week settled while the panel was open is replaced at closing, so the final table stays on
    // screen until then.
    ResetIfSettled();
}

void LeaderboardManager::UpdateUI(DateTime now) {
    if (!panel) return;
    if (timerText) timerText->text = LeaderboardHelper::GetTimeTextDayHours(RemaningTime(now));
    // Views and rows are paired by rank; surplus ones on either side are left alone.
    for (int index = 0; index < Count(playerInfos) && index < Count(players); ++index)
        playerInfos[index]->Initiliaze(players[index]);

    const League league = CurrentLeague();
    SetShown(demolitionInfo, league != kLowestLeague);
    if (league == kHighestLeague) SetShown(promotionInfo, true);
    if (leagueName) leagueName->text = Localization::GetTranslation(NameKeyOf(league));

    const int current = static_cast<int>(league);
    // With league 2 current, steps 0 to 2 are enabled, the arrows of 0 and 1 are on, and rewards
    // show from step 2 upward.
    for (int index = 0; index < Count(leagueTopVisualControllers); ++index) {
        LeagueVisualController& step = *leagueTopVisualControllers[index];
        step.Enable(index <= current);
        step.EnableArrow(index < current);
        step.EnableReward(index >= current);
        step.InitiliazeRewards(LeagueRewards::CalculateLeagueRewards(League{index}), true);
    }
    for (int index = 0; index < Count(leagueSingleVisualControllers); ++index) {
        SetShown(leagueSingleVisualControllers[index], index == current);
        leagueSingleVisualControllers[index]->Enable(true);
    }
    if (pinnedPlayerRow) pinnedPlayerRow->Rebind();
}

void LeaderboardManager::ShowPopUp() {
    const int rank = PlayerRank();
    // Decides the pop-up and its rewards alone; whether the league changes depends on other
    // limits, in StoreResultClaim.
    const bool podium = rank < kPodiumRanks;
    const Ref<LeaderboardPopUp> popUp = podium ? endOfWinPanel : endOfFailPanel;
    popUp->Init(LeaderboardPlayerInfo::DisplayedPlayerName(), rank,
                podium ? LeagueRewards::CalculateRewards(rank) : std::vector<DailyFreeRewardData>());
    Transition::Show(popUp->Object());
    // So that the player sees the rewards land, and can read a card slot's cards over the pop-up.
    ShowFrontOfPopUp(staticCurrencyPanel);
    ShowFrontOfPopUp(CardInformationPanel::Instance()->panelTransform);
}

void LeaderboardManager::ShowFrontOfPopUp(const Ref<SceneObject>& target) {
    // A target with a canvas of its own is left as it is and not recorded, so RemoveFrontOfPopUp
    // will not strip that canvas. It also makes a second lift of the same target do nothing.
    if (!target || target->Get<Canvas>()) return;
    Canvas& layer = target->Add<Canvas>();
    layer.sortingLayer = SortingLayers::Canvas;
    layer.sortingOrder = 1;
    lifted.push_back(layer);
}

void LeaderboardManager::RemoveFrontOfPopUp(const Ref<SceneObject>& target) {
    if (!target) return;
    // Matches by owning object and passes over canvases that no longer exist.
    const auto found = std::ranges::find_if(
        lifted, [&](const Ref<Canvas>& layer) { return layer && &layer->Object() == target.Get(); });
    if (found == lifted.end()) return;
    (*found)->Remove();
    lifted.erase(found);
}

void LeaderboardManager::ShowPromotionPopUp() {
    if (!IsPromotionUnclaimed() || !leaderboardWinLeagueRewardPopUp) return;
    // Each showing allows one claim to be processed.
    isPromotionRewardClaimProcessing = false;
    // Still the league before the step, because the claim is what promotes; the last argument
    // below is the next league, held at the highest.
    const League league = CurrentLeague();
    leaderboardWinLeagueRewardPopUp->Init(LeaderboardPlayerInfo::DisplayedPlayerName(),
                                          LeagueRewards::CalculateLeagueRewards(league),
                                          std::min(static_cast<int>(league) + 1, static_cast<int>(kHighestLeague)));
    Transition::Show(leaderboardWinLeagueRewardPopUp->Object());
    ShowFrontOfPopUp(staticCurrencyPanel);
}

void LeaderboardManager::AddTrophies(int count) {
    Trophies().Change(static_cast<float>(count), false);
    // The row copies the whole balance instead of adding `count`, so the two cannot drift apart; a
    // balance of 12.9 scores 12. It must precede the sort.
    PlayerRow().score = TruncateToInt(Trophies().Amount());
    SortPlayers();
    StorePlayers();
}

bool LeaderboardManager::IsResultUnclaimed() const {
    return Save::GetFlag(kDoneKey) && !Save::GetFlag(kClaimedKey);
}

bool LeaderboardManager::IsPromotionUnclaimed() const {
    return Save::GetFlag(kPromotionPendingKey);
}

void LeaderboardManager::StoreResultClaim() {
    // Makes a repeated claim harmless: once kClaimedKey is set, the league cannot step down a
    // second time.
    if (!IsResultUnclaimed()) return;
    // The final rank decides the step now, so that the week can be reset without forgetting it.
    Save::SetFlag(kClaimedKey, true);
    if (PlayerRank() < kPromotedRanks) Save::SetFlag(kPromotionPendingKey, true);
    // If there were 30 rows and 5 demoted ranks, ranks 25 to 29 would step down. A demotion takes
    // effect at once, while a promotion waits for its own claim.
    if (PlayerRank() >= playercount - kDemotedRanks) DemotionLeague();
}

void LeaderboardManager::LeagueRewardClamied() {
    StoreResultClaim();
    for (const Ref<LeaderboardPopUp>& popUp : {endOfWinPanel, endOfFailPanel}) {
        if (popUp && popUp->Object().ActiveSelf()) Transition::Hide(popUp->Object());
    }
    UpdateUI(TrustedNow());
    RemoveFrontOfPopUp(CardInformationPanel::Instance()->panelTransform);
    // Returns without showing anything when no promotion is pending.
    ShowPromotionPopUp();
    // With a promotion on screen the currency panel stays lifted for its rewards, and
    // PromotionRewardClaimed lowers it.
    if (!IsPromotionUnclaimed()) RemoveFrontOfPopUp(staticCurrencyPanel);
}

void LeaderboardManager::StorePromotion() {
    if (!IsPromotionUnclaimed()) return;
    // The mark goes before the step, so a second call finds nothing to promote.
    Save::Delete(kPromotionPendingKey);
    PromotionLeague();
}

void LeaderboardManager::PromotionRewardClaimed() {
    // Stands before the duplicate check, as it guards itself by the pending mark; the flag below
    // protects the closing of the pop-up.
    StorePromotion();
    if (isPromotionRewardClaimProcessing)
        return Log::Warning("PromotionRewardClaimed already processing, ignoring duplicate call");
    isPromotionRewardClaimProcessing = true;
    RemoveFrontOfPopUp(staticCurrencyPanel);
    if (leaderboardWinLeagueRewardPopUp && leaderboardWinLeagueRewardPopUp->Object().ActiveSelf())
        Transition::Hide(leaderboardWinLeagueRewardPopUp->Object());
    UpdateUI(TrustedNow());
}

void LeaderboardManager::PromotionLeague() {
    const League from = CurrentLeague();
    // The highest league has no step up, so the claim ends with the league unchanged.
    if (from == kHighestLeague)
        return Log::Info("Already at the highest league ({}), cannot promote further.", NameOf(from));
    SetCurrentLeague(Stepped(from, 1));
    Log::Info("League promoted from {} to {}", NameOf(from), NameOf(CurrentLeague()));
    OnChanged();
}

void LeaderboardManager::DemotionLeague() {
    const League from = CurrentLeague();
    // The lowest league keeps its players whatever their rank.
    if (from == kLowestLeague)
        return Log::Info("Already at the lowest league ({}), cannot demote further.", NameOf(from));
    SetCurrentLeague(Stepped(from, -1));
    Log::Info("League demoted from {} to {}", NameOf(from), NameOf(CurrentLeague()));
    OnChanged();
}

void LeaderboardManager::ResetIfSettled() {
    // Waits for the promotion too, so the old board stays until both claims are made.
    if (Save::GetFlag(kDoneKey) && Save::GetFlag(kClaimedKey) && !IsPromotionUnclaimed()) ResetLeague();
}

void LeaderboardManager::ResetLeague() {
    Save::SetFlag(kDoneKey, false);
    Save::SetFlag(kClaimedKey, false);
    // Must precede CalculateFakePlayerGains, which copies the balance into the player's row;
    // otherwise last week's trophies would open the new week. The league itself is kept.
    Trophies().SetAmount(0);
    GenerateFakePlayers();
    CalculateFakePlayerGains();
    UpdateUI(utcTime);
}
