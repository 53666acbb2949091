// The boss rush: its introduction, its stages, a phase, a fight and the two panels that end one.
#include "bosses/boss.h"
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"
#include "engine/scene/scenes.h"

namespace {

using namespace Tour;

// These entries are combined to choose what the boss rush button leads to: kOpen alone brings the
// introduction, and kIntroduced added to it brings the stages.
const std::pair<std::string, Save::Value> kOpen{"LevelIndex", 6};
const std::pair<std::string, Save::Value> kIntroduced{"VovazuvProtocol_OnboardingShown", 1};
const std::pair<std::string, Save::Value> kEasyWon{"VovazuvProtocol_S0_P0_Done", 1};
const std::pair<std::string, Save::Value> kGems{"Gem_Amount", 400.0f};
// Every stage open, the first two with phases won.
const std::vector<std::pair<std::string, Save::Value>> kWellOn{{"LevelIndex", 20},
                                                               {"VovazuvProtocol_OnboardingShown", 1},
                                                               {"VovazuvProtocol_S0_P0_Done", 1},
                                                               {"VovazuvProtocol_S0_P1_Done", 1},
                                                               {"VovazuvProtocol_S0_P2_Done", 1},
                                                               {"VovazuvProtocol_S1_P0_Done", 1},
                                                               {"Gem_Amount", 400.0f}};

// The shared way from the menu into the Easy fight. The steps in between give each panel time to
// open before something on it is tapped.
void StartEasy(Driver& game) {
    game.TapWhenReady("BossRushButton");
    game.Step(0.6f);
    game.TapWhenReady("BossRushStage/Phases/Easy");
    game.Step(0.6f);
    game.TapWhenReady("BossRushPhase/Window/Body/Fight");
    game.Step(0.5f);
}

void UntilABossFights(Driver& game) {
    // Being invulnerable, the bot cannot lose while it waits. The search is tested first because
    // there may be no boss in the scene yet, and one that is there may not take hits yet.
    Bot(game, {.invulnerable = true}).PlayUntil([] {
        const Ref<Boss> boss = Scenes::Find<Boss>();
        return boss && boss->bossCanGetHit;
    });
    // Plays on a little, so that the stop shows a fight under way and not its first moment.
    Bot(game, {.invulnerable = true}).Play(2);
}

void WinTheFight(Driver& game) {
    // The bot cannot be hurt here, so the run is left to end in a win.
    Bot(game, {.invulnerable = true}).Play(Bot::kLongestRun);
}

// The two stops that tap Medium differ by their save: without kEasyWon the tap brings the warning,
// with it the phase panel. The constants above are copied in as this table is built, so they must
// stay defined before it.
const Area kBossRush({
    {.name = "boss_rush_intro", .shows = "BossRushIntro", .save = {kOpen}, .steps = {"BossRushButton"}},
    {.name = "boss_rush_stages", .shows = "BossRushPanel", .save = {kOpen, kIntroduced}, .steps = {"BossRushButton"}},
    {.name = "boss_rush_progress",
     .shows = "BossRushStage/Phases/Hard/Face/Done",
     .save = kWellOn,
     .steps = {"BossRushButton"}},
    {.name = "boss_rush_phase_locked",
     .shows = "BossRushStage/Warning",
     .save = {kOpen, kIntroduced},
     .steps = {"BossRushButton", "BossRushStage/Phases/Medium"},
     .wait = 0.4f},
    {.name = "boss_rush_phase",
     .shows = "BossRushPhase",
     .save = {kOpen, kIntroduced, kEasyWon, kGems},
     .steps = {"BossRushButton", "BossRushStage/Phases/Medium"}},
    {.name = "boss_rush_fight",
     .shows = "BossRushDisplay",
     .save = {kOpen, kIntroduced},
     .steps = {StartEasy, UntilABossFights},
     .wait = 0},
    {.name = "boss_rush_won",
     .shows = "BossRushWin/Window/Body/Claim",
     .save = {kOpen, kIntroduced},
     .steps = {StartEasy, WinTheFight},
     .wait = 2},
    {.name = "boss_rush_lost",
     .shows = "BossRushFail/Window/Body/Continue",
     .save = {kOpen, kIntroduced},
     .steps = {StartEasy, LoseHearts, "Decline"},
     .wait = 3},
});

}  // namespace
