// Kills a game that plays and shops, again and again at random moments, and reopens its save each time: it has to
// open and reach the menu, and every purchase that was confirmed before the kill has to be granted exactly once.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/game.h"
#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/verdict.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "monetization/store/iap_product.h"

namespace {

// The store's own record of what the player confirmed, and of what waits for its grant.
constexpr char kConfirmedKey[] = "LocalSdk_Purchases";
constexpr char kPendingKey[] = "LocalStore_Pending";
// Counted by this command in the frame of each grant, so that the count and the goods reach the disk together.
constexpr char kGrantedPrefix[] = "Check_Granted_";

constexpr int kFirstLevel = 3;  // the shop sells everything
constexpr double kShortestLife = 0.02;
constexpr double kLongestLife = 1.5;  // in real seconds
constexpr float kSecondsToGrant = 3;
constexpr float kDyingAfterPurchase = 0.3f;  // of the games
constexpr std::array kGemPacks{IAPProduct::Gems120, IAPProduct::Gems600, IAPProduct::Gems1800};

using Counts = std::map<std::string, int>;

struct Ledger {
    Counts confirmed;
    Counts pending;
    Counts granted;
};

Counts CountIds(const char* key, const char* member) {
    Counts counts;
    const Json stored = Json::TryParse(Save::GetString(key)).value_or(Json::Array());
    for (const Json& item : stored.Items()) ++counts[member ? item[member].String("") : item.String("")];
    return counts;
}

Ledger ReadLedger() {
    Ledger ledger{CountIds(kConfirmedKey, "id"), CountIds(kPendingKey, nullptr), {}};
    for (const auto& [key, value] : Save::Entries(kGrantedPrefix)) {
        ledger.granted[key.substr(sizeof kGrantedPrefix - 1)] = std::get<int>(value);
    }
    return ledger;
}

int Total(const Counts& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

void CountGrants(Driver& game) {
    game.services.onEvent = [](const Json& event) {
        if (event["name"].String("") == "PurchaseCompleted") {
            Save::AddInt(kGrantedPrefix + event["context"]["productid"].String(""), 1);
        }
    };
}

// What the killed process does until it dies: it plays levels, shops for gems, and quits now and then. A kill rarely
// falls between a purchase and its grant by chance, so `diesAfterPurchase` makes it fall there, in a frame or two.
[[noreturn]] void PlayAndShop(const std::string& savePath, std::uint64_t seed, bool diesAfterPurchase) {
    Driver game({.savePath = savePath, .seed = seed});
    CountGrants(game);
    RandomGenerator random(seed);
    for (;;) {
        try {
            if (!game.IsRunning()) game.Launch();
            Bot bot(game);
            const float draw = random.Value();
            if (draw < 0.55f) {
                game.services.checkout =
                    random.Value() < 0.85f ? CheckoutOutcome::Confirmed : CheckoutOutcome::Cancelled;
                if (!bot.Visit("Buttons/Shop")) continue;
                game.Tap(fmt::format("{}/Buy", IAPProductExtensions::NameOf(random.Pick(kGemPacks))));
                if (diesAfterPurchase && game.services.checkout == CheckoutOutcome::Confirmed) {
                    game.StepFrames(random.Int(0, 3));
                    raise(SIGKILL);
                }
                game.StepFrames(random.Int(0, 40));
            } else if (draw < 0.9f) {
                bot.PlayLevel();
            } else {
                game.Quit();
            }
        } catch (const DriverError& error) {
            fmt::print("The killed game: {}\n", error.what());
            std::fflush(stdout);
            game.Quit();
        }
    }
}

// Reopens the save of a killed game; empty if all is well.
std::vector<std::string> Reopen(const std::string& savePath, std::uint64_t seed, Ledger& ledger) {
    std::vector<std::string> wrongs;
    try {
        Driver game({.savePath = savePath, .seed = seed});
        CountGrants(game);
        const Ledger before = ReadLedger();
        for (const auto& [id, count] : before.confirmed) {
            const int accounted = before.granted.contains(id) ? before.granted.at(id) : 0;
            const int waiting = before.pending.contains(id) ? before.pending.at(id) : 0;
            if (count != accounted + waiting) {
                wrongs.push_back(
                    fmt::format("{}: {} confirmed, but {} granted and {} waiting", id, count, accounted, waiting));
            }
        }
        game.Launch();
        if (Scenes::ActiveIndex() != Game::kMainScene) wrongs.emplace_back("the menu was not reached");
        game.Step(kSecondsToGrant);
        ledger = ReadLedger();
        if (Total(ledger.pending) > 0) wrongs.push_back(fmt::format("{} purchases still wait", Total(ledger.pending)));
        if (ledger.granted != before.confirmed) {
            wrongs.push_back(
                fmt::format("{} purchases confirmed, {} granted", Total(before.confirmed), Total(ledger.granted)));
        }
        for (const std::string& fault : game.FaultLines()) wrongs.push_back(fault);
        ledger.pending = before.pending;  // to count those that the kill left waiting
        game.Quit();
    } catch (const std::exception& error) {
        wrongs.emplace_back(error.what());
    }
    return wrongs;
}

int RunKills(const Json& options) {
    const auto seed = static_cast<std::uint64_t>(options["seed"].Int64());
    const int kills = options["kills"].Int(0);
    TemporaryFolder folder;
    const std::string savePath = folder.File("save.db");
    {
        Driver game({.savePath = savePath});
        game.Set("LevelIndex", kFirstLevel);
        game.MarkTutorialsDone();
    }

    RandomGenerator random(seed);
    int failures = 0;
    int leftWaiting = 0;
    Ledger ledger;
    for (int round = 1; round <= kills; ++round) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("Could not start the game");
        const bool diesAfterPurchase = random.Value() < kDyingAfterPurchase;
        if (child == 0) {
            // The game dies before it can remove the folders that it makes, so they go inside ours.
            setenv("TMPDIR", folder.Path().c_str(), 1);
            PlayAndShop(savePath, seed + static_cast<std::uint64_t>(round), diesAfterPurchase);
        }

        const double life = kShortestLife + (kLongestLife - kShortestLife) * random.Value();
        std::this_thread::sleep_for(std::chrono::duration<double>(life));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        std::vector<std::string> wrongs;
        if (!WIFSIGNALED(status)) wrongs.emplace_back("the game ended before it was killed");
        std::ranges::move(Reopen(savePath, seed, ledger), std::back_inserter(wrongs));
        leftWaiting += Total(ledger.pending);
        if (wrongs.empty()) continue;
        ++failures;
        fmt::print("After kill {} at {:.2f} s:\n", round, life);
        for (const std::string& wrong : wrongs) fmt::print("    {}\n", wrong);
    }

    const int purchases = Total(ledger.granted);
    fmt::print("{} kills, {} purchases granted, {} of them left waiting by a kill\n", kills, purchases, leftWaiting);
    return Conclude(
        Json::Object(
            {{"kills", kills}, {"purchases", purchases}, {"leftWaiting", leftWaiting}, {"failures", failures}}),
        failures == 0);
}

const Command kKills("kills",
                     "Kills a game that plays and shops at random moments, and checks its save and purchases each "
                     "time",
                     {{"kills", "How many times", 200, true}, {"seed", "The same seed gives the same moments", 1}},
                     RunKills);

}  // namespace
