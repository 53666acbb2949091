// Vuvirazor Aved: its board with and without a race, matchmaking, a run with its wave label, and both results.
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"
#include "engine/ui/canvas.h"
#include "liveops/league/leader_board_player_data.h"
#include "modes/race/endless_wave_manager.h"
#include "modes/race/endless_wave_spawner.h"

namespace {

using namespace Tour;

const std::vector<std::pair<std::string, Save::Value>> kRaceUnlocked{{"LevelIndex", 7}, {"Gem_Amount", 120.0f}};

// A race entered `hoursAgo`, with the player at `playerScore` among bots that have scored through its first hours.
std::function<void(Driver&)> RaceOf(int playerScore, double hoursAgo) {
    return [=](Driver& game) {
        SerializableLeaderBoardPlayerData rows{{LeaderBoardPlayerData::RealPlayer()}};
        rows.leaderBoardPlayerDatas[0].score = playerScore;
        const char* const names[] = {"NovaKai",  "Lumen_77", "Orbita",  "JetSetJin", "Quasar",
                                     "Mira_Vex", "Stellan",  "ZoeZoom", "Pulsar_9"};
        const char* const countries[] = {"DE", "JP", "BR", "KR", "FR", "ES", "SE", "GB", "IT"};
        for (int bot = 0; bot < 9; ++bot) {
            LeaderBoardPlayerData row{.name = names[bot], .countryCode = countries[bot]};
            row.role = LeaderBoardPlayerRole::Passive;
            row.targetHours = {30, 300};
            row.scoreList = {12 - bot, 26 - 2 * bot};
            row.lastHoursValue = row.scoreList.back();
            rows.leaderBoardPlayerDatas.push_back(row);
        }
        game.Set("EndlessWavePlayerDatas", rows.ToJson());
        game.Set("EndlessWaveStartDateEndlessWaveManager", game.clock.TrueUtc().AddHours(-hoursAgo));
        game.Set("ChampionsRushAttempCount", 1);
        game.Set("HasPlayerStartOneGame", 1);
    };
}

void WaitForOpponents(Driver& game) {
    game.StepUntil([] { return Screen::IsShown("OpponentsFound"); });  // in any language
}

// It takes input once it has filled and found the player's row.
void WaitForTheBoard(Driver& game) {
    game.StepUntil([] { return EndlessWaveManager::Instance()->panel->interactable; });
}

void PlayAWhile(Driver& game) {
    Bot(game, {.invulnerable = true}).Play(4);
}

// The first wave's banner flies in as the finger goes down.
void BeginTheRun(Driver& game) {
    Bot(game, {.invulnerable = true}).Play(0.8f);
}

// The run ends, and the board counts its waves in.
void EndTheRun(Driver& game) {
    Bot(game, {.invulnerable = true}).PlayUntil([] { return EndlessWaveSpawner::Instance()->waveIndex == 1; });
    GameManager::Instance()->Fail(0);
}

const Area kRace({
    {.name = "race_entry", .shows = "NewRace", .save = kRaceUnlocked, .steps = {"RaceButton"}},
    {.name = "race_matchmaking",
     .shows = "FindingOpponents",
     .save = kRaceUnlocked,
     .steps = {"RaceButton", "EnterRace"}},
    {.name = "race_opponents_found",
     .shows = "OpponentsFound",
     .save = kRaceUnlocked,
     .steps = {"RaceButton", "EnterRace", WaitForOpponents},
     .wait = 0.3f},
    {.name = "race_board",
     .shows = "RaceBoard/Window/Body/Rows",
     .save = kRaceUnlocked,
     .prepare = RaceOf(14, 6),
     .steps = {"RaceButton"},
     .wait = 2},
    {.name = "race_run",
     .shows = "WaveLabel",
     .save = kRaceUnlocked,
     .prepare = RaceOf(14, 6),
     .steps = {"RaceButton", WaitForTheBoard, "StartRun", PlayAWhile}},
    {.name = "race_wave_banner",
     .shows = "WaveBanner",
     .save = kRaceUnlocked,
     .prepare = RaceOf(14, 6),
     .steps = {"RaceButton", WaitForTheBoard, "StartRun", BeginTheRun},
     .wait = 0},
    {.name = "race_counted_in",
     .shows = "RaceBoard/Window/Body/Rows",
     .save = kRaceUnlocked,
     .prepare = RaceOf(14, 6),
     .steps = {"RaceButton", WaitForTheBoard, "StartRun", EndTheRun},
     .wait = 2.2f},
    {.name = "race_podium",
     .shows = "RaceWinPopUp",
     .save = kRaceUnlocked,
     .prepare = RaceOf(40, 25),
     .steps = {"RaceButton"},
     .wait = 2},
    {.name = "race_over",
     .shows = "RaceFailPopUp",
     .save = kRaceUnlocked,
     .prepare = RaceOf(3, 25),
     .steps = {"RaceButton"},
     .wait = 2},
});

}  // namespace
