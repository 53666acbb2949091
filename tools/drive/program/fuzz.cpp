// Spoils a late-game save one key at a time: the game has to reach the menu and start a run from each, and leave the
// other keys as a launch from the sound save leaves them.
#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <functional>
#include <regex>

#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/command.h"
#include "drive/program/verdict.h"
#include "engine/math/random.h"

namespace {

using Entries = std::map<std::string, Save::Value>;

constexpr int kLevelsToPlay = 4;
constexpr float kSecondsOfRun = 4;

// Keys that the game rightly works out again from a spoilt key: spoiling a key that matches the first pattern may
// change those that match the second.
struct Follower {
    std::regex spoiled;
    std::regex follows;
};

const std::vector<Follower>& Followers() {
    static const std::vector<Follower> followers = [] {
        const std::initializer_list<std::pair<const char*, const char*>> patterns = {
            // Everything is reckoned from the level.
            {"^LevelIndex$", ""},
            // The boss cells that the reached level has paid are granted again, as are the cards of its rewards.
            {"^BranchSkillTree_|^BossCell_Amount$", "^BossCell_|^EarnedBossCell$"},
            {"^Module_([0-9]+)_(level|equipped)$", "^Module_[0-9]+_"},
            {"^(Abilities|Ulties)Init$", "_collectedcard$"},
            // Lost tasks are drawn anew, with no progress.
            {"^CurrentDailyTasks$", "^Daily"},
            {"^CurrentWeeklyTasks$", "^Weekly|^StarReward"},
            // An offer, a free reward or a board whose record is spoilt starts anew.
            {"^ChestOffer", "^ChestRewards_"},
            {"^DailyFreeReward", "^DailyFreeReward"},
            {"^EndlessWave", "^EndlessWave|^ChampionsRush|^HasPlayerStartOneGame$|^LastEnterGameEndlessWaveManager$"},
            {"^LeaderBoard", "^LeaderBoard"},
            // A daily reward whose time is lost is due at once, and the bot claims it.
            {"^NextRewardTime$", "^Day$|^Gem_|^EarnedGem$"},
            // The first start sets the dates of the currencies.
            {"^FirstTimeOpenForEconomy$", "_DateTime$"},
            // Each launch sets this mark, and the offer that the menu shows first clears it; which pop-up comes first
            // depends on much.
            {"", "^FirstStartForPopUp$"},
            {"^Gem_Amount$", "^NextDroneShownTime$"},
            // Earnings that wait to be reported are added to the totals.
            {"^Unsent(Coin|Gem)$", "^Earned(Coin|Gem)$"},
        };
        std::vector<Follower> made;
        for (const auto& [spoiled, follows] : patterns) made.push_back({std::regex(spoiled), std::regex(follows)});
        return made;
    }();
    return followers;
}

bool MayFollow(const std::string& spoiled, const std::string& key) {
    return std::ranges::any_of(Followers(), [&](const Follower& follower) {
        return std::regex_search(spoiled, follower.spoiled) && std::regex_search(key, follower.follows);
    });
}

struct Mutation {
    std::string name;
    std::function<void(const std::string& key, const Save::Value& value)> apply;
};

std::string TypeName(const Save::Value& value) {
    static constexpr std::array kNames{"int", "float", "string"};
    return kNames.at(value.index());
}

std::string Show(const Save::Value& value) {
    std::string shown = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    constexpr std::size_t kLongest = 60;
    if (shown.size() > kLongest) {
        shown.resize(kLongest);
        shown.append("…");
    }
    return shown;
}

// A text cut in the middle, with a byte that is no UTF-8 in the cut.
std::string Garble(const std::string& text) {
    std::string garbled = text.substr(0, text.size() / 2);
    garbled.append("\xC3\x28{\"");
    if (text.size() > 1) garbled.append(text, text.size() / 2 + 1, 3);
    return garbled;
}

template <class T>
T Negative(T value) {
    return value > 0 ? -value : value - 1;
}

// For each kind of value, what the fuzz does to a key of it besides deleting it.
std::vector<Mutation> MutationsOf(const Save::Value& value) {
    std::vector<Mutation> mutations{{"deleted", [](const std::string& key, const Save::Value&) { Save::Delete(key); }}};
    const auto add = [&](std::string name, auto apply) { mutations.push_back({std::move(name), apply}); };
    if (std::holds_alternative<int>(value)) {
        add("as a float", [](const std::string& key, const Save::Value& v) {
            Save::Delete(key);
            Save::SetFloat(key, static_cast<float>(std::get<int>(v)) + 0.5f);
        });
        add("as a text", [](const std::string& key, const Save::Value& v) {
            Save::Delete(key);
            Save::SetString(key, std::to_string(std::get<int>(v)));
        });
        add("negative", [](const std::string& key, const Save::Value& v) {
            Save::SetInt(key, std::get<int>(v) == INT_MIN ? -1 : Negative(std::get<int>(v)));
        });
        add("huge", [](const std::string& key, const Save::Value&) { Save::SetInt(key, INT_MAX); });
        add("garbled", [](const std::string& key, const Save::Value&) { Save::SetInt(key, INT_MIN); });
    } else if (std::holds_alternative<float>(value)) {
        add("as an int", [](const std::string& key, const Save::Value& v) {
            Save::Delete(key);
            Save::SetInt(key, static_cast<int>(std::clamp(std::get<float>(v), -1e9f, 1e9f)));
        });
        add("as a text", [](const std::string& key, const Save::Value& v) {
            Save::Delete(key);
            Save::SetString(key, fmt::format("{}", std::get<float>(v)));
        });
        add("negative",
            [](const std::string& key, const Save::Value& v) { Save::SetFloat(key, Negative(std::get<float>(v))); });
        add("huge", [](const std::string& key, const Save::Value&) { Save::SetFloat(key, 3e38f); });
        add("garbled", [](const std::string& key, const Save::Value&) {
            Save::SetFloat(key, std::numeric_limits<float>::infinity());
        });
    } else {
        add("as an int", [](const std::string& key, const Save::Value&) {
            Save::Delete(key);
            Save::SetInt(key, 7);
        });
        add("as a float", [](const std::string& key, const Save::Value&) {
            Save::Delete(key);
            Save::SetFloat(key, 7.5f);
        });
        add("negative", [](const std::string& key, const Save::Value&) { Save::SetString(key, "-1"); });
        add("huge",
            [](const std::string& key, const Save::Value&) { Save::SetString(key, "99999999999999999999999999999"); });
        add("garbled", [](const std::string& key, const Save::Value& v) {
            Save::SetString(key, Garble(std::get<std::string>(v)));
        });
    }
    return mutations;
}

void Restore(Driver& game, const Entries& entries) {
    Save::DeleteAll();
    for (const auto& entry : entries)
        std::visit([&](const auto& typed) { game.Set(entry.first, typed); }, entry.second);
}

// A save of the kind a player has after many levels: the bot plays from a high level, does its chores and enters
// the modes, so that the keys of most features are there.
void PlayLateGame(Driver& game, int level) {
    game.Set("LevelIndex", level);
    game.Launch();
    Bot bot(game, {.invulnerable = true});
    for (int played = 0; played < kLevelsToPlay; ++played) {
        bot.DoChores();
        bot.PlayLevel();
        // A day passes between some runs, for the daily features.
        if (played % 2 == 1) game.clock.Advance(TimeSpan::FromSeconds(26 * 3600));
    }
    for (const auto& mode :
         std::initializer_list<std::function<void()>>{[&] { bot.PlayBossRush(1, "Easy"); }, [&] { bot.PlayRace(); }}) {
        try {
            mode();
        } catch (const DriverError& error) {
            fmt::print("A mode could not be played: {}\n", error.what());
            game.Launch();
        }
    }
    bot.DoChores();
    game.Quit();
}

struct Trial {
    Entries after;
    std::string failure;  // empty if it reached the menu and started a run
    int faults = 0;
};

class Fuzz {
public:
    Fuzz(Driver& game, Entries sound, DateTime start) : game(game), sound(std::move(sound)), start(start) {}

    // Launches from the sound save, changed by `spoil`, and starts a run.
    Trial Launch(const std::function<void()>& spoil) {
        game.Quit();
        Restore(game, sound);
        spoil();
        game.clock.SetTrueUtc(start);
        const std::size_t faultsBefore = game.FaultLines().size();
        Trial trial;
        try {
            game.Launch();
            Bot bot(game);
            bot.StartLevel();
            bot.Play(kSecondsOfRun);
            if (GameManager::Instance()->gameStatus != GameStatus::GAME) trial.failure = "the run ended at once";
        } catch (const std::exception& error) {
            trial.failure = error.what();
        }
        game.Quit();
        game.TakeLog();
        trial.faults = static_cast<int>(game.FaultLines().size() - faultsBefore);
        trial.after = Save::Entries();
        return trial;
    }

    // What went wrong with the keys other than `spoiled`, against a launch from the sound save.
    std::vector<std::string> Compare(const std::string& spoiled, const Entries& after, const Entries& control) const {
        std::vector<std::string> wrongs;
        for (const auto& [key, value] : sound) {
            const auto expected = control.find(key);
            const auto found = after.find(key);
            if (key == spoiled || expected == control.end()) continue;  // a launch deletes it anyway
            // One that follows the spoilt key may be worked out anew or dropped, but keeps its type.
            const bool follows = MayFollow(spoiled, key);
            if (found == after.end()) {
                if (!follows) wrongs.push_back(fmt::format("{} was lost", key));
            } else if (found->second.index() != expected->second.index()) {
                wrongs.push_back(fmt::format("{} became a {}", key, TypeName(found->second)));
            } else if (!follows && expected->second == value && found->second != value) {
                wrongs.push_back(fmt::format("{} changed from {} to {}", key, Show(value), Show(found->second)));
            }
        }
        return wrongs;
    }

private:
    Driver& game;
    const Entries sound;
    const DateTime start;
};

std::vector<std::string> KeysToSpoil(const Entries& sound, int most, std::uint64_t seed) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : sound) keys.push_back(key);
    if (most <= 0 || most >= static_cast<int>(keys.size())) return keys;
    RandomGenerator random(seed);
    for (int i = static_cast<int>(keys.size()) - 1; i > 0; --i) std::swap(keys[i], keys.at(random.Int(0, i + 1)));
    keys.resize(most);
    std::ranges::sort(keys);
    return keys;
}

int RunFuzz(const Json& options) {
    const auto seed = static_cast<std::uint64_t>(options["seed"].Int64());
    Driver game({.seed = seed});
    PlayLateGame(game, options["level"].Int(0));
    const Entries sound = Save::Entries();
    Fuzz fuzz(game, sound, game.clock.TrueUtc());

    const Trial control = fuzz.Launch([] {});
    int failures = 0;
    if (!control.failure.empty() || control.faults > 0) {
        fmt::print("From the sound save: {} ({} faults)\n", control.failure, control.faults);
        ++failures;
    }

    const std::vector<std::string> keys = KeysToSpoil(sound, options["keys"].Int(0), seed);
    int mutations = 0;
    for (const std::string& key : keys) {
        const Save::Value& value = sound.at(key);
        for (const Mutation& mutation : MutationsOf(value)) {
            ++mutations;
            const Trial trial = fuzz.Launch([&] { mutation.apply(key, value); });
            std::vector<std::string> wrongs = fuzz.Compare(key, trial.after, control.after);
            if (!trial.failure.empty()) wrongs.insert(wrongs.begin(), trial.failure);
            if (trial.faults > 0) wrongs.insert(wrongs.begin(), fmt::format("{} faults", trial.faults));
            if (wrongs.empty()) continue;
            ++failures;
            fmt::print("{} ({}, {}) {}:\n", key, TypeName(value), Show(value), mutation.name);
            for (const std::string& wrong : wrongs) fmt::print("    {}\n", wrong);
        }
    }
    fmt::print("{} keys of {}, {} spoilt saves\n", keys.size(), sound.size(), mutations);
    const int faults = ReportFaults(game);
    return Conclude(Json::Object({{"keys", static_cast<int>(keys.size())},
                                  {"mutations", mutations},
                                  {"failures", failures},
                                  {"faults", faults}}),
                    failures == 0 && faults == 0);
}

const Command kFuzz("fuzz",
                    "Deletes each key of a late-game save in turn, or gives it another type or a bad value, and "
                    "launches",
                    {{"seed", "The same seed gives the same game", 1},
                     {"level", "The level index from which the bot makes the late-game save", 60},
                     {"keys", "How many keys, picked by the seed; 0: all", 0}},
                    RunFuzz);

}  // namespace
