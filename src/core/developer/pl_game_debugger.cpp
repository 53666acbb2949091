/*
 * Builds a debugger page that reads and writes live game state: the saved level index, the
 * currency balances, the race score and the flag for ignoring network time. Text typed by the user
 * passes through TypedNumber, and each setter turns down what it can't use before touching
 * anything. The functions that produce text look up their source each time they are called, so one
 * function can serve both as an input's starting text and as a value to be read again later.
 */
#include "core/developer/pl_game_debugger.h"

#include "breakables/spawning/brekable_spawner.h"
#include "core/developer/typed_number.h"
#include "core/economy/economy_manager.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save.h"
#include "modes/race/endless_wave_manager.h"

namespace {

using Kestrix::Pellory::Debugger::Screen;

// The saved index counts from 0 and people count from 1, so index 4 reads "5".
std::string LevelText() {
    return std::to_string(SaturatingAdd(Save::GetInt("LevelIndex"), 1));
}

void GoToLevel(const std::string& text) {
    // Unreadable text becomes 0 and so meets the same refusal as a typed 0 or a negative number.
    // "3.5" is refused too, because an int parse stops at the dot.
    const int level = TypedNumber<int>(text).value_or(0);
    if (level <= 0) return Log::Warning("[PL Debugger] Invalid level value.");
    // Typing 5 sets index 4. The level is set before the reload so that the rebuilt scene starts
    // with it.
    LevelManager::Instance()->SetLevel(level - 1);
    Scenes::Reload();
}

// Captures the type and not the Item, so the manager is looked up on each call and a dash is shown
// while there is none.
Screen::ValueText AmountText(ItemType type) {
    return [type]() -> std::string {
        const auto economy = EconomyManager::Instance();
        return economy ? fmt::format("{:.0f}", Round(economy->GetItem(type).Amount())) : "—";
    };
}

void SetAmount(const std::string& text, ItemType type) {
    const auto economy = EconomyManager::Instance();
    if (!economy) return Log::Warning("[PL Debugger] EconomyManager.Instance is null.");
    // Here -1 stands for text that isn't a number, so it is refused along with negative amounts,
    // while 0 is accepted.
    const float amount = TypedNumber<float>(text).value_or(-1);
    if (amount < 0) return Log::Warning("[PL Debugger] Invalid amount for {}.", NameOf(type));

    Item& item = economy->GetItem(type);
    item.Change(amount - item.Amount(), true);
    Log::Info("[PL Debugger] {} set to {}", NameOf(type), ToText(item.Amount()));
}

void AddAmountInput(Screen& screen, std::string label, ItemType type) {
    const Screen::ValueText amount = AmountText(type);
    // Calling amount() gives the text for now; passing amount itself lets the value be asked for
    // again.
    screen.ButtonWithInput(
        std::move(label), amount(), [type](const std::string& text) { SetAmount(text, type); }, amount);
}

// The player's score in the running Vuvirazor Aved. The race's manager is looked for, not made; without it, or without
// the player's row, there is no score.
std::string RaceScoreText() {
    const Ref<EndlessWaveManager> race = Scenes::Find<EndlessWaveManager>();
    // Without a race the score is -1, which the next line shows as a dash, as it does any negative
    // score. A score of 0 is a real one and is shown.
    const int score = race ? race->GetPlayerScore() : -1;
    return score < 0 ? "-" : std::to_string(score);
}

// Whole numbers and fractions, cut to a whole number. Anything else, or no player's row, changes nothing and says
// nothing.
void SetRaceScore(const std::string& text) {
    const Ref<EndlessWaveManager> race = Scenes::Find<EndlessWaveManager>();
    const double score = TypedNumber<double>(text).value_or(-1);
    // A typed 2.9 is stored as 2, and unreadable text arrives here as -1.
    if (race && score >= 0) race->SetPlayerScore(TruncateToInt(score));
}

bool IgnoresNetworkTime() {
    return Save::GetFlag(NetworkTime::kIgnoreKey);
}

}  // namespace

void PL_GameDebugger::SetupScreen(Screen& screen) {
    screen.Label("Level");
    screen.ButtonWithInput("Go To Level", LevelText(), GoToLevel, LevelText);

    screen.Label("Current Level");
    screen.Label("Level (human)", LevelText);
    screen.Label("LevelIndex (raw)", [] { return std::to_string(Save::GetInt("LevelIndex")); });
    screen.Button("Instant Win Level", [] { BrekableSpawner::Instance()->EditorWin(); });

    screen.Label("Currencies (Set Exact Amount)");
    AddAmountInput(screen, "Set Coins", ItemType::Coin);
    AddAmountInput(screen, "Set Gems", ItemType::Gem);
    AddAmountInput(screen, "Set BossCell", ItemType::BossCell);
    // The race score is not an Item, so it has its own pair of functions instead of going through
    // AddAmountInput.
    screen.ButtonWithInput("Set ChampionRush Trophy", RaceScoreText(), SetRaceScore, RaceScoreText);
    AddAmountInput(screen, "Set Leaderboard Trophy", ItemType::LeaderBoardTrophy);

    screen.Label("Current Amounts");
    screen.Label("Coins", AmountText(ItemType::Coin));
    screen.Label("Gems", AmountText(ItemType::Gem));
    screen.Label("BossCell", AmountText(ItemType::BossCell));
    screen.Label("ChampionsRush Trophy", RaceScoreText);
    screen.Label("Ignore Network Time: ", [] { return IgnoresNetworkTime() ? "Yes" : "No"; });
    // The flag is read when the button is pressed, not when the page is built, so repeated presses
    // switch it back and forth.
    screen.Button("Set Ignore Network Time", [] { Save::SetFlag(NetworkTime::kIgnoreKey, !IgnoresNetworkTime()); });
}
