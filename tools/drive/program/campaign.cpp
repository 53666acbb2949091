/*
 * Lets one bot play level after level on a single save until enough are won or one level defeats
 * it. Attempt plays one run and adds it to the level's record, and PlayCampaign repeats it until a
 * win or the end of the patience, then prints the record as a row. The verdict needs all levels
 * won, no faults, and the attempts within their limit.
 */
#include <fmt/core.h>

#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/verdict.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"

namespace {

// 3600 frames, so a run of 5400 frames counts as 1.5 minutes.
constexpr float kFramesPerMinute = 60 * Driver::kFramesPerSecond;

// Attempts, minutes and coins add up over the tries at one level. The other fields are overwritten
// by each try.
struct LevelRecord {
    bool won = false;
    int attempts = 0;
    float minutes = 0;  // in runs
    float coins = 0;    // earned
    int hearts = 0;     // left at the end of the last attempt
    float health = 0;   // of a ball at the start of the last attempt; 0 in a snake or a wall level
    float damage = 0;   // of the plane each second at the start of the last attempt, as the spawners measure it
};

float Coins() {
    return EconomyManager::Instance()->GetItem(ItemType::Coin).Amount();
}

void Attempt(Bot& bot, LevelRecord& record) {
    ++record.attempts;
    bot.StartLevel();
    record.damage = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
    // Taken after the chores and the start of the level, so what those spend or earn is not
    // counted.
    const float coinsBefore = Coins();
    const std::int64_t firstFrame = Time::Frame();
    record.won = bot.FinishRun();
    record.minutes += static_cast<float>(Time::Frame() - firstFrame) / kFramesPerMinute;
    record.hearts = PlaneLocator::Instance()->playerPlaneTransform->Get<PlaneHealthController>()->currentHealth;
    record.health = GameManager::Instance()->gameType == GameType::LEVEL ? BrekableSpawner::Instance()->baseHealth : 0;
    // Hearts and health are read before this, as the run left them. Coins are compared after it,
    // so those credited on the way out count.
    bot.ClearTheWay();
    record.coins += Coins() - coinsBefore;
}

int PlayCampaign(const Json& options) {
    Driver game({.savePath = options["save"].String(), .seed = static_cast<std::uint64_t>(options["seed"].Int64())});
    game.Launch();
    Bot bot(game);
    const int levels = options["levels"].Int(0);
    int won = 0;
    int attempts = 0;

    fmt::print("level  attempts  minutes       coins  hearts      health      damage\n");
    for (bool goesOn = true; goesOn && won < levels;) {
        // Read before the attempts, so the row names the level played even if a win moves
        // `Level()` on.
        const int number = LevelManager::Level() + 1;
        LevelRecord record;
        try {
            while (!record.won && record.attempts < options["patience"].Int(0)) {
                if (options["chores"].Int(0) != 0) bot.DoChores();
                Attempt(bot, record);
                // Drops the lines gathered so far, which would otherwise pile up over a long
                // campaign. The driver keeps fault lines in a separate list.
                game.TakeLog();
            }
        } catch (const DriverError& error) {
            fmt::print("{}\n", error.what());
            // The error can come after the run was won, while the way is being cleared. The level
            // then still counts as stuck, which ends the campaign.
            record.won = false;
        }
        fmt::print("{:5}  {:8}  {:7.1f}  {:10.6g}  {:6}  {:10.4g}  {:10.4g}{}\n", number, record.attempts,
                   record.minutes, record.coins, record.hearts, record.health, record.damage,
                   record.won ? "" : "  stuck");
        attempts += record.attempts;
        won += record.won;
        goesOn = record.won;
    }
    const int faults = ReportFaults(game);
    const int allowed = options["attempts"].Int(0);
    // Judged only at the end, and 0 means no limit. With 12 allowed, 13 attempts fail even if
    // every level was won.
    const bool inTime = allowed == 0 || attempts <= allowed;
    return Conclude(Json::Object({{"won", won}, {"attempts", attempts}, {"faults", faults}}),
                    won == levels && inTime && faults == 0);
}

const Command kCampaign("campaign", "Lets the bot play the campaign from an empty save",
                        {{"levels", "How many levels to win", 5, true},
                         {"seed", "The same seed gives the same game", 1},
                         {"attempts", "Fail if it takes more than these in all", 0},
                         {"patience", "The attempts at one level after which the bot is stuck", 25},
                         {"chores", "0: it claims and buys nothing between runs", 1},
                         {"save", "A save to play on, and to keep", ""}},
                        PlayCampaign);

}  // namespace
