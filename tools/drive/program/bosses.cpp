/*
 * Pits the bot against the catalogue's bosses, one fresh Driver per fight, and prints a row for
 * each. FightBoss warms up in the first level, calls the boss in, and plays until it is gone or
 * the patience runs out. FightEveryBoss adds up the results, and a fight that throws a DriverError
 * becomes a lost row instead of ending the command.
 */
#include <fmt/core.h>

#include "bosses/boss.h"
#include "breakables/spawning/brekable_spawner.h"
#include "content/bosses/boss_catalogue.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/verdict.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"

namespace {

constexpr int kShotsOfEachFight = 3;
constexpr float kSecondsBetweenShots = 4;

struct Fight {
    bool beaten = false;
    float seconds = 0;
    int hearts = 0;
    int faults = 0;
};

int Hearts() {
    return PlaneLocator::Instance()->playerPlaneTransform->Get<PlaneHealthController>()->currentHealth;
}

// On a new save, after a while of the first level, with the cards that the bot picked meanwhile.
Fight FightBoss(const Template& boss, const Json& options) {
    Driver game({.seed = static_cast<std::uint64_t>(options["seed"].Int64())});
    game.Launch();
    Bot bot(game);
    bot.StartLevel();
    bot.Play(options["warmup"].Float());
    if (GameManager::Instance()->gameStatus != GameStatus::GAME) throw DriverError("The run ended before the boss");
    if (!BrekableSpawner::Instance()->CallBossNow(boss)) throw DriverError("The level's own boss is on");

    const Ref<Boss> fought = BrekableSpawner::Instance()->currentBoss;
    const std::int64_t firstFrame = Time::Frame();
    // Counts simulated frames since the boss was called, without the warm-up: 90 frames are 1.5 s.
    const auto elapsed = [&] { return static_cast<float>(Time::Frame() - firstFrame) / Driver::kFramesPerSecond; };
    const auto beaten = [&] { return !fought; };
    // In the middle of its moves: it has arrived, and started one or two of them.
    const std::string shots = options["shots"].String();
    // With no folder given the fight is not cut into pieces. A fight that ends early leaves fewer
    // pictures.
    for (int shot = 0; !shots.empty() && shot < kShotsOfEachFight; ++shot) {
        if (bot.PlayUntil(beaten, kSecondsBetweenShots) || GameManager::Instance()->gameStatus != GameStatus::GAME)
            break;
        game.Shot(fmt::format("{}/{}_{}.png", shots, boss.name, shot));
    }
    // The pictures have used up part of the patience: after three waits of 4 s, 138 of 150 s are
    // left.
    bot.PlayUntil(beaten, options["patience"].Float() - elapsed());
    Fight fight;
    // A run that ended in success counts as a win even if the reference to the boss is still set.
    fight.beaten = !fought || GameManager::Instance()->gameStatus == GameStatus::SUCCESS;
    fight.seconds = elapsed();
    fight.hearts = Hearts();
    fight.faults = ReportFaults(game);
    return fight;
}

int FightEveryBoss(const Json& options) {
    const std::string only = options["boss"].String();
    int beaten = 0, lost = 0, faults = 0;
    fmt::print("boss         result   seconds  hearts\n");
    for (const Template& boss : AllBosses()) {
        if (!only.empty() && boss.name != only) continue;
        // Declared outside the try, so after an error the defaults stand: lost, with 0 seconds,
        // hearts and faults.
        Fight fight;
        try {
            fight = FightBoss(boss, options);
        } catch (const DriverError& error) {
            fmt::print("{}\n", error.what());
        }
        fmt::print("{:<12} {:<7}  {:7.1f}  {:6}\n", boss.name, fight.beaten ? "beaten" : "lost", fight.seconds,
                   fight.hearts);
        (fight.beaten ? beaten : lost) += 1;
        faults += fight.faults;
    }
    return Conclude(Json::Object({{"beaten", beaten}, {"lost", lost}, {"faults", faults}}),
                    lost == 0 && faults == 0 && beaten > 0);
}

const Command kBosses("bosses", "Lets the bot fight every boss of the catalogue, each on a new save",
                      {{"warmup", "Seconds of the first level before the boss, to pick cards", 40},
                       {"patience", "Seconds after which a boss still alive counts as lost", 150},
                       {"boss", "Only this one", ""},
                       {"shots", "A folder for three pictures of each fight, 4 seconds apart", ""},
                       {"seed", "The same seed gives the same fights", 1}},
                      FightEveryBoss);

}  // namespace
