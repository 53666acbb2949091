/*
 * Plays the timed race from the menu to its settlement: taps on the board, a bot that flies the
 * waves and a test clock set past the race's end. A race is either entered on the board or written
 * into the save beforehand, because the manager picks up its rows and start date when the menu
 * opens. The tests then compare balances, saved values and the manager's status before and after a
 * claim, a failed run or a restart. Killing the game and launching it again shows what had reached
 * the save by then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/scene/faults.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "liveops/league/leader_board_player_data.h"
#include "liveops/season/season_task_kinds.h"
#include "liveops/season/season_task_manager.h"
#include "modes/race/endless_wave_buttons.h"
#include "modes/race/endless_wave_manager.h"
#include "modes/race/endless_wave_spawner.h"
#include "progression/cards/feature.h"
#include "skills/skill_manager.h"
#include "support/game_test.h"

namespace {

// The two keys under which the manager finds a race. StoreRace writes them and the tests read them
// back, so they have to match the manager's spelling exactly.
constexpr char kStartDateKey[] = "EndlessWaveStartDateEndlessWaveManager";
constexpr char kRowsKey[] = "EndlessWavePlayerDatas";

class Race : public GameTest {
protected:
    // Whatever the game should find at launch has to be set before this call. The level index
    // counts from zero, so the default of 7 is the eighth level, the first with a race.
    void OpenMenu(int levelIndex = 7) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("BossCell_Amount", 100.0f);  // more than the tree would hand out for the levels played
        KeepLoginCalendarAway();
        game.Launch();
        CloseMenuOffers();
        game.Step(1);
    }

    // Launches on the save as the last session left it. OpenMenu would write the level and the
    // boss cells anew and so cover up a loss.
    void Relaunch() {
        game.Launch();
        CloseMenuOffers();
    }

    // A race of the player and nine bots that scored at the race's first hour.
    void StoreRace(int playerScore, double hoursAgo, int botScore = 10) {
        SerializableLeaderBoardPlayerData rows;
        LeaderBoardPlayerData player = LeaderBoardPlayerData::RealPlayer();
        player.score = playerScore;
        rows.leaderBoardPlayerDatas.push_back(player);
        // The bots' scores fall by one from row to row: with the default of 10 they run from 10
        // down to 2. A player with 30 is therefore first and one with 0 is tenth.
        for (int bot = 0; bot < 9; ++bot) {
            LeaderBoardPlayerData row;
            row.name = "Bot" + std::to_string(bot);
            row.countryCode = "DE";
            row.role = LeaderBoardPlayerRole::Passive;
            row.targetHours = {60};
            row.scoreList = {botScore - bot};
            row.lastHoursValue = botScore - bot;
            rows.leaderBoardPlayerDatas.push_back(row);
        }
        game.Set(kRowsKey, rows.ToJson());
        // The start is counted back from the game's own clock. A race lasts a day, so 1 hour ago
        // gives one that is still running and 25 hours ago one that waits to be settled.
        game.Set(kStartDateKey, game.clock.TrueUtc().AddHours(-hoursAgo));
    }

    static EndlessWaveManager& Manager() { return *EndlessWaveManager::Instance(); }
    static Item& Gems() { return EconomyManager::Instance()->GetItem(ItemType::Gem); }
    static Item& BossCells() { return EconomyManager::Instance()->GetItem(ItemType::BossCell); }
    static GameStatus Status() { return GameManager::Instance()->gameStatus; }

    static int Cards() {
        int total = 0;
        for (const auto& feature : AllFeatures()) total += feature->GetCardCount();
        return total;
    }

    // Reads the save and not the manager, so it tells what a kill at this moment would leave.
    // Without a row of the player's it gives -1, which cannot be taken for a score of 0.
    int StoredPlayerScore() const {
        for (const auto& row :
             SerializableLeaderBoardPlayerData::FromJson(Save::GetString(kRowsKey)).leaderBoardPlayerDatas)
            if (row.IsRealPlayer()) return row.score;
        return -1;
    }

    void OpenBoard() {
        game.Tap("RaceButton");
        game.Step(1.5f);
    }

    // Needs a race that is over, with the player in first place. A failed ASSERT_TRUE leaves only
    // this helper; the calling test goes on to its own checks.
    void ClaimWinnersReward() {
        OpenBoard();
        ASSERT_TRUE(game.Shows("PODIUM!"));
        EXPECT_EQ(game.TextAt("RaceWinPopUp/Window/Body/Title"), "1ST");  // the suffix a size smaller
        game.TapWhenReady("RaceWinPopUp/Window/Body/Claim");
    }
};

TEST_F(Race, AFullRaceIsRunThroughTwentyWavesAndSettledADayLater) {
    OpenMenu();
    OpenBoard();
    game.TapWhenReady("EnterRace");
    // The run's button may be up before the panel takes input, so both are awaited.
    game.StepUntil([&] { return game.CanTap("StartRun") && Manager().panel->interactable; });
    EXPECT_EQ(Manager().status, EndlessWaveStatus::ONEndlessWave);
    EXPECT_EQ(Save::GetInt("ChampionRushCount"), 2);

    game.Tap("StartRun");  // the first run of a race is free
    game.Step(0.5f);
    EXPECT_EQ(GameManager::Instance()->gameType, GameType::ENDLESSWAVE);
    // The listener holds its own share of the counter, which therefore stays valid for as long as
    // the listener is registered.
    auto offers = std::make_shared<int>(0);
    SkillManager::Instance()->OnPanelOpened.Add(&Manager(), [offers] { ++*offers; });
    Bot bot(game, {.invulnerable = true});
    // The bot cannot be hurt, so the run ends only when the waves are used up; that end too is
    // reported as FAIL.
    ASSERT_TRUE(bot.PlayUntil([] { return Status() == GameStatus::FAIL; }));
    // The index counts from zero and stands at 0 during the first wave, so 20 means that waves 0
    // to 19 are done.
    EXPECT_EQ(EndlessWaveSpawner::Instance()->waveIndex, 20);
    EXPECT_EQ(*offers, 40);              // two a wave: the families open at this level last the whole run
    EXPECT_EQ(StoredPlayerScore(), 20);  // kept as soon as the run ends
    game.StepUntil([&] { return Status() == GameStatus::MENU && game.CanTap("RaceButton"); }, 30);
    // The board has counted the waves in by now. They must not be added to the score that was
    // stored when the run ended, which would make 40.
    EXPECT_EQ(StoredPlayerScore(), 20);
    EXPECT_EQ(Save::GetInt("ChampionsRushAttempCount"), 1);

    // Half an hour past the day that a race lasts; the relaunch lets the manager find it finished.
    game.clock.Advance(TimeSpan::FromHours(24.5));
    Relaunch();
    game.Step(1);
    EXPECT_EQ(Manager().status, EndlessWaveStatus::WaitForClaimReward);
    Manager().SetPlayerScore(500);  // as the developer page does, to be sure of the podium
    // Taken just before the claim, so that the differences below are the reward alone and nothing
    // from the run or the relaunch.
    const float gems = Gems().Amount();
    const float bossCells = BossCells().Amount();
    const int cards = Cards();
    ClaimWinnersReward();
    game.Step(3);
    EXPECT_EQ(Gems().Amount(), gems + 1250);
    EXPECT_EQ(BossCells().Amount(), bossCells + 5);
    EXPECT_EQ(Cards(), cards + 10);
    // Settling removes the stored race and sets the attempts back to zero, which is what makes the
    // next race's first run free again.
    EXPECT_FALSE(Save::Has(kRowsKey));
    EXPECT_EQ(Save::GetInt("ChampionsRushAttempCount"), 0);

    // The board is closed and opened again to show that it now offers a new race and not the old
    // result.
    game.Tap("RaceBoard/Window/Close");
    game.Step(1);
    OpenBoard();
    EXPECT_TRUE(game.CanTap("EnterRace"));

    // The first race ever entered counts as the second.
    const auto context = [&](std::string_view name) {
        // Gives the event's context only if it was sent exactly once. Otherwise the text reads,
        // for example, "2 sent", so the failed comparison shows the count.
        const std::vector<Json> events = game.services.EventsNamed(std::string(name));
        return events.size() == 1 ? events[0].At("context").Dump() : fmt::format("{} sent", events.size());
    };
    // Events give the level counted from one, so index 7 appears as 8.
    EXPECT_EQ(context("ChampionsRush_StartGame"), R"({"attemptCount":1,"order":0,"nbr_champion_rush":2,"level":8})");
    EXPECT_EQ(context("ChampionsRush_FinishGame"),
              R"({"score":20,"attemptCount":1,"reviveUsedByAds":0,"reviveUsedByGem":0,"reviveUsedByIAP":0,)"
              R"("order":0,"nbr_champion_rush":2,"level":8})");
    // The score of the whole race is the 500 set by hand above, while the run's own event keeps
    // the 20 waves that were flown.
    EXPECT_EQ(context("ChampionsRush_FinishEvent"),
              R"({"cumulativeScore":500,"order":0,"attemptCount":1,"nbr_champion_rush":2,"level":8})");
}

TEST_F(Race, QuittingJustAfterTheClaimNeitherLosesTheRewardNorPaysItTwice) {
    // With 30 points against at most 10 the player is first, and after 25 hours the race is over.
    StoreRace(30, 25);
    OpenMenu();
    const float gems = Gems().Amount();
    const float bossCells = BossCells().Amount();
    const int cards = Cards();
    ClaimWinnersReward();
    // Only one frame lies between the claim and the kill, so the reward has to be secured in the
    // save by the claim itself and cannot wait for the window to close.
    game.StepFrames(1);
    game.Kill();

    Relaunch();
    game.Step(3);
    // A lost reward would leave the old amount and a second payment would give 2500 more; both
    // fail here.
    EXPECT_EQ(Gems().Amount(), gems + 1250);
    EXPECT_EQ(BossCells().Amount(), bossCells + 5);
    EXPECT_EQ(Cards(), cards + 10);
    EXPECT_EQ(Manager().status, EndlessWaveStatus::CanStartEndlessWave);
    OpenBoard();
    EXPECT_FALSE(game.Shows("PODIUM!"));
    EXPECT_TRUE(game.CanTap("EnterRace"));
}

TEST_F(Race, AResultShownAgainPaysOnceAndCanStillBeClaimed) {
    StoreRace(30, 25);
    OpenMenu();
    const float gems = Gems().Amount();
    OpenBoard();
    // The result is now shown twice for one race. The claim button must still work, and its reward
    // must be paid a single time.
    Manager().ShowPopUp();  // as a second opening of the board would
    game.TapWhenReady("RaceWinPopUp/Window/Body/Claim");
    game.Step(3);
    EXPECT_EQ(Gems().Amount(), gems + 1250);
}

TEST_F(Race, APlaceOffThePodiumPaysNothingAndEndsTheRace) {
    // The lowest bot has 2 points, so a player with 0 takes the tenth and last place.
    StoreRace(0, 25);
    OpenMenu();
    const float gems = Gems().Amount();
    OpenBoard();
    ASSERT_TRUE(game.Shows("RACE OVER"));
    EXPECT_EQ(game.TextAt("RaceFailPopUp/Window/Body/Title"), "10TH");
    game.TapWhenReady("RaceFailPopUp/Window/Body/Claim");
    game.StepFrames(1);
    // The claim clears the race even though it pays nothing; otherwise the same result would come
    // up again at the next opening.
    EXPECT_FALSE(Save::Has(kRowsKey));
    EXPECT_EQ(Gems().Amount(), gems);
}

TEST_F(Race, TheWavesOfARunAreKeptWhenItEndsThoughTheBoardStillCountsThem) {
    StoreRace(0, 1);
    OpenMenu();
    OpenBoard();
    game.TapWhenReady("StartRun");
    game.Step(0.5f);
    Bot bot(game, {.invulnerable = true});
    // Index 2 means that waves 0 and 1 are done and the third is under way, hence the score of 2
    // below.
    ASSERT_TRUE(bot.PlayUntil([] { return EndlessWaveSpawner::Instance()->waveIndex == 2; }));
    GameManager::Instance()->Fail(0);
    game.Step(1.7f);  // the board has begun to count them in
    EXPECT_EQ(StoredPlayerScore(), 2);
    // The kill falls in the middle of the counting. A score stored only after it would be lost
    // here, and one that was added again at the relaunch would read 4.
    game.Kill();

    Relaunch();
    game.Step(1);
    EXPECT_EQ(Manager().GetPlayerScore(), 2);
}

TEST_F(Race, EachRunCostsMoreAndOnlyWhatThePlayerCanPay) {
    StoreRace(0, 1);
    // One attempt is already on record, so the free run is used up and the next costs 50. The 49
    // gems are a single gem short.
    game.Set("ChampionsRushAttempCount", 1);
    game.Set("HasPlayerStartOneGame", 1);
    game.Set("Gem_Amount", 49.0f);
    OpenMenu();
    OpenBoard();
    EXPECT_EQ(game.TextAt("StartRun/Face/Cost/Label"), "50");
    EXPECT_FALSE(game.CanTap("StartRun"));

    Gems().SetAmount(50);
    // Reopening the board puts its button up afresh with the new balance, which now covers the
    // price exactly and ends at 0.
    game.Tap("RaceBoard/Window/Close");
    game.Step(1);
    OpenBoard();
    game.TapWhenReady("StartRun");
    game.StepFrames(2);
    EXPECT_EQ(Gems().Amount(), 0);
    EXPECT_EQ(Save::GetInt("ChampionsRushAttempCount"), 2);
    // The cost is still that of the run just paid for, although the attempt count has already
    // moved on to 2.
    EXPECT_EQ(Manager().currentCost, 50);
}

// Rows that cannot be read, more than ten of them or none of the player's hold no race; a start that cannot be read is
// the earliest date, so the race is over.
TEST_F(Race, ADamagedRaceIsNoRaceAndADamagedStartEndsIt) {
    SerializableLeaderBoardPlayerData eleven{std::vector(11, LeaderBoardPlayerData::RealPlayer())};
    // Row 0 stays the player's, so this case has a player and is wrong only in its number of rows,
    // one above the ten of a full race.
    for (int bot = 1; bot < 11; ++bot) eleven.leaderBoardPlayerDatas[bot].name = fmt::format("Bot{}", bot);
    const std::string damaged[] = {"{not json", R"({"leaderBoardPlayerDatas":[{"name":"Bot","score":3}]})",
                                   eleven.ToJson()};
    for (const std::string& rows : damaged) {
        game.Set(kRowsKey, rows);
        // The start is a good one, an hour ago, so that only the rows can be the reason for
        // turning the race down.
        game.Set(kStartDateKey, game.clock.TrueUtc().AddHours(-1));
        OpenMenu();
        EXPECT_EQ(Manager().status, EndlessWaveStatus::CanStartEndlessWave) << rows;
        EXPECT_FALSE(Save::Has(kRowsKey));
        OpenBoard();
        EXPECT_TRUE(game.CanTap("EnterRace"));
        game.Quit();
    }

    StoreRace(30, 1);
    // Replaces the start that StoreRace has just written. An hour after that one the race would
    // still be running, so the waiting reward can only come from the unreadable date.
    game.Set(kStartDateKey, std::string_view("soon"));
    OpenMenu();
    EXPECT_EQ(Manager().status, EndlessWaveStatus::WaitForClaimReward);
    EXPECT_EQ(Save::GetDate(kStartDateKey), DateTime{});
}

// The season's tasks count the waves that a run of the race reaches and the place on which the race ends.
TEST_F(Race, TheSeasonsTasksCountItsWavesAndItsPlace) {
    using SeasonPass::Tasks::SeasonTaskManager;
    game.Set("SessionPass_IsPremium", 1);
    StoreRace(0, 1);
    OpenMenu();
    SeasonTaskManager& board = *SeasonTaskManager::Instance();
    // The pool is cut down to the two kinds that the race feeds, and the board is set to deal two
    // tasks, so the refresh has to deal both of them.
    std::erase_if(board.dailyTaskPool, [](const auto& asset) {
        const std::string kind = ClassName(typeid(*asset));
        return !kind.ends_with("FinishChampionRushTop3TaskSO") && !kind.ends_with("ReachWaveInChampionsRush");
    });
    ASSERT_EQ(board.dailyTaskPool.size(), 2u);
    board.dailyTaskCount = 2;
    board.ForceRefreshDailyTasks();
    // Looks the task up through Instance() on each call, so it does not lean on the reference
    // taken above once the scenes are reloaded. ADD_FAILURE is used because an ASSERT cannot stand
    // in a lambda that returns a value.
    const auto amountOf = [](std::string_view kind) {
        for (const auto& task : SeasonTaskManager::Instance()->ActiveDailyTasks())
            if (ClassName(typeid(*task->TaskSO)).ends_with(kind)) return task->CurrentAmount;
        ADD_FAILURE() << kind << " is not on the board";
        return -1;
    };

    OpenBoard();
    game.TapWhenReady("StartRun");
    game.Step(0.5f);
    Bot bot(game, {.invulnerable = true});
    ASSERT_TRUE(bot.PlayUntil([&] { return amountOf("ReachWaveInChampionsRush") == 1; }));
    EXPECT_EQ(EndlessWaveSpawner::Instance()->waveIndex, 0);  // the first wave counts as it begins
    ASSERT_TRUE(bot.PlayUntil([] { return EndlessWaveSpawner::Instance()->waveIndex == 2; }));
    // The third wave, index 2, has begun, and a wave counts at its beginning: three waves for the
    // task, though only two are complete.
    EXPECT_EQ(amountOf("ReachWaveInChampionsRush"), 3);
    GameManager::Instance()->Fail(0);
    game.StepUntil([&] { return Status() == GameStatus::MENU && game.CanTap("RaceButton"); }, 30);
    // The end of a run is not the end of the race, so no place has been counted yet.
    EXPECT_EQ(amountOf("FinishChampionRushTop3TaskSO"), 0);

    Manager().SetPlayerScore(500);
    // Moves the start back in the save and reloads the scenes, which makes the manager read the
    // race again and find it over. The 500 points have to outlast the reload, or there would be no
    // podium.
    game.Set(kStartDateKey, game.clock.TrueUtc().AddHours(-25));
    Scenes::Reload();
    game.Step(1);
    Bot(game).ClearTheWay();
    ClaimWinnersReward();
    EXPECT_EQ(amountOf("FinishChampionRushTop3TaskSO"), 1);
    EXPECT_EQ(amountOf("ReachWaveInChampionsRush"), 3);
}

// With every family of cards taken, a wave's offers are skipped and the waves go on.
TEST_F(Race, WavesGoOnWhenNoCardIsLeftToOffer) {
    StoreRace(0, 1);
    OpenMenu();
    OpenBoard();
    game.TapWhenReady("StartRun");
    game.Step(0.5f);
    SkillManager& skills = *SkillManager::Instance();
    // Emptied before the first offer is due, so there is nothing to offer from the first wave on.
    skills.allSkillCards.clear();
    auto offers = std::make_shared<int>(0);
    skills.OnPanelOpened.Add(&skills, [offers] { ++*offers; });
    Bot bot(game, {.invulnerable = true});
    // A spawner that waited for a choice nobody can make would never reach index 2, and PlayUntil
    // would give up and return false.
    EXPECT_TRUE(bot.PlayUntil([] { return EndlessWaveSpawner::Instance()->waveIndex == 2; }, 120));
    EXPECT_EQ(*offers, 0);
}

// Far enough into the campaign for frost, with the waves at their third level: the race offers neither, but its
// reroll draws from every family and brings both back.
TEST_F(Race, ARerollBringsBackTheCardsThatTheRaceKeepsOut) {
    StoreRace(0, 1);
    OpenMenu(9);
    OpenBoard();
    game.TapWhenReady("StartRun");
    game.Step(0.5f);
    SkillManager& skills = *SkillManager::Instance();
    // Marks as taken all cards but those of frost, of Power and of waves above level 2. The race
    // holds back the first and the last, so its own offer can only come from Power.
    for (const auto& card : skills.allSkillCards) {
        bool left = card->family == "frost" || card->family == "Power" || (card->family == "Wave" && card->Level() > 2);
        if (!left) skills.takenSkillCards.push_back(card);
    }
    const auto families = [&] {
        // A set, so several cards of one family count as one.
        std::set<std::string> offered;
        for (const auto& card : skills.selectedSkillCards) offered.insert(card->family);
        return offered;
    };
    game.TapAt({0.5f, 0.2f});
    game.StepUntil([&] { return game.CanTap("ReRoll"); });
    EXPECT_THAT(families(), testing::ElementsAre("Power"));

    game.Tap("ReRoll");
    game.Step(0.25f);
    std::vector<std::string> offered;
    for (const auto& card : skills.selectedSkillCards) offered.push_back(card->name);
    // Compared by name and only as a subset, since a Power card may fill a remaining place.
    EXPECT_THAT(offered, testing::IsSupersetOf({"FrostStrike", "BiggerWaves"}));
}

TEST_F(Race, ItsPromotionHoldsItsWaysOutBackForAMoment) {
    // OpenMenu is not used here, as it closes the very offer under test.
    game.Set("LevelIndex", 7);
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();
    // The pop-up may still be inactive when it is first looked for, so inactive objects are
    // searched too and the test waits until it is live.
    game.StepUntil([] {
        const auto guard = Scenes::Find<ChampionsRushPopUp>(Include::Inactive);
        return guard && guard->IsLive();
    });
    EXPECT_FALSE(game.CanTap("ChampionsRushOffer/Window/Body/Continue"));
    EXPECT_FALSE(game.CanTap("ChampionsRushOffer/Window/Close"));
    game.Step(1.6f);
    EXPECT_TRUE(game.CanTap("ChampionsRushOffer/Window/Body/Continue"));
    game.Tap("ChampionsRushOffer/Window/Body/Continue");
}

TEST_F(Race, OpensFromTheEighthLevelOn) {
    OpenMenu(6);
    EXPECT_FALSE(game.CanTap("RaceButton"));
    // Ends the first session so that the second launch reads the new level.
    game.Quit();
    OpenMenu(7);
    EXPECT_TRUE(game.CanTap("RaceButton"));
}

}  // namespace
