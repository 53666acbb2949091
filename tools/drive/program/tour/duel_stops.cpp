// The duel: its period screen, the matchmaking reel, a fight and its two endings.
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"
#include "drive/screen.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_game_controller.h"
#include "modes/duel/pvp_mode_data.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"

namespace {

using namespace Tour;

// The limit for a duel played to its end, whether the bot wins it or the player's plane is left
// idle.
constexpr float kLongestDuel = 260;

void WaitForTheFight(Driver& game) {
    // The fight comes only after the matchmaking reel, so the steps that follow would otherwise
    // reach for planes that may not be there yet.
    game.StepUntil([] { return PVPGameController::Instance()->initiliazed; }, 15);
}

void Untouchable(const Ref<SceneObject>& plane) {
    // Works through the plane's own collider controller, so it serves the player's plane and the
    // rival's alike.
    plane->Get<PlaneColliderController>()->DisableContacts();
}

// The rival, slowed to a crawl, is shot down by the balls of its half, while the player's plane cannot be hurt.
void WinByShootingDown(Driver& game) {
    // Only the player's plane is shielded; the rival must stay open to hits or the duel could not
    // be won this way.
    Untouchable(PlaneLocator::Instance()->playerPlaneTransform);
    Scenes::Find<EnemyAI>()->moveSpeed = 1;
    // Any status but GAME ends the play, a loss as well as a win, so it is the panel named by the
    // stop that tells which one it was.
    Bot(game).PlayUntil([] { return GameManager::Instance()->gameStatus != GameStatus::GAME; }, kLongestDuel);
}

void Fight(Driver& game) {
    // With both planes out of reach of contacts, neither is shot down during the play below, and
    // the stop finds the duel still on.
    Untouchable(PlaneLocator::Instance()->playerPlaneTransform);
    Untouchable(PlaneLocator::Instance()->enemyPlaneTransform);
    Bot(game).Play(9);
}

// The pause comes after two picks in five, so a fight may go by without one: then the next fight is played.
void PlayUntilTheRivalWaits(Driver& game) {
    // Bounds the retries, so a row of fights without a pause cannot keep the tour here for good.
    constexpr int kFights = 4;
    constexpr int kFramesForEachLook = 6;
    for (int fight = 0; fight < kFights; ++fight) {
        // Done again for each fight, because the contacts were switched off on the planes of the
        // fight before.
        Untouchable(PlaneLocator::Instance()->playerPlaneTransform);
        Untouchable(PlaneLocator::Instance()->enemyPlaneTransform);
        if (Bot(game, {.invulnerable = true}).PlayUntil([] {
                // The frame test comes first, so the search of the screen is skipped on five
                // frames in six. A pause has to last six frames to be sure of being seen.
                return Time::Frame() % kFramesForEachLook == 0 && Screen::IsShown("WaitingForOpponent/Window");
            })) {
            return;
        }
        // The duel may have ended either way: a win offers Claim and a loss Continue. Whichever
        // can be tapped leads back to the menu.
        game.StepUntil([&] { return game.CanTap("Claim") || game.CanTap("Continue"); }, 10);
        game.Tap(game.CanTap("Claim") ? "Claim" : "Continue");
        game.StepUntil([] { return GameManager::Instance()->gameStatus == GameStatus::MENU; }, 10);
        Bot(game).ClearTheWay();
        // The period started before the first fight is still open, so the way back has no
        // StartPeriod, unlike the steps of the stop.
        game.TapWhenReady("DuelButton");
        game.TapWhenReady("Fight");
        WaitForTheFight(game);
    }
}

const std::vector<std::pair<std::string, Save::Value>> kReached{{"LevelIndex", 4}, {"PVPOnboardingShown", 1}};

// A period as the clock stands at launch: `wins` and `losses` so far, begun a quarter of an hour ago, or over and
// cooling down for another five hours.
std::function<void(Driver&)> PeriodOf(int wins, int losses, bool over) {
    // The values are copied in because the function runs long after this call returns. The clock
    // is read inside it, since the table below is built before there is any game.
    return [=](Driver& game) {
        const std::int64_t now = game.clock.TrueUtc().UnixSeconds();
        // PeriodOf(3, 1, false) gives an active period begun 900 seconds ago with no cooldown.
        // PeriodOf(4, 3, true) gives an inactive one whose cooldown ends 18000 seconds from now.
        const PVPModeData period{.isActive = !over,
                                 .winCount = wins,
                                 .failCount = losses,
                                 .modeStartTime = now - 15 * 60,
                                 .cooldownEndTime = over ? now + 5 * 3600 : 0};
        game.Set("PVPModeData", period.ToText());
        game.Set("FirstTimeStartPVPMode", 1);
    };
}

// kReached has no period in it, so the stops that go on to a fight tap StartPeriod first. Those
// prepared by PeriodOf find their period in the save and need only the duel button.
const Area kDuel({
    {.name = "duel_onboarding", .shows = "PVPOnboarding", .save = {{"LevelIndex", 4}}, .steps = {"DuelButton"}},
    {.name = "duel_period", .shows = "PVPModePanel", .save = kReached, .steps = {"DuelButton"}},
    {.name = "duel_period_paid",
     .shows = "PVPModePanel/Window/Body/StartPeriod",
     .save = {{"LevelIndex", 4}, {"PVPOnboardingShown", 1}, {"FirstTimeStartPVPMode", 1}, {"Gem_Amount", 500.0f}},
     .steps = {"DuelButton"}},
    {.name = "duel_period_open",
     .shows = "PVPModePanel/Window/Body/Fight",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod"}},
    {.name = "duel_period_midway",
     .shows = "PVPModePanel/Window/Body/Fight",
     .save = kReached,
     .prepare = PeriodOf(3, 1, false),
     .steps = {"DuelButton"}},
    {.name = "duel_period_over",
     .shows = "PVPModePanel/Window/Body/CooldownTimer",
     .save = kReached,
     .prepare = PeriodOf(4, 3, true),
     .steps = {"DuelButton"}},
    {.name = "duel_reel",
     .shows = "SearchingPVPPanel",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod", "Fight"},
     .wait = 4},
    {.name = "duel_fight",
     .shows = "DuelDisplay",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod", "Fight", WaitForTheFight, Fight},
     .wait = 0},
    {.name = "duel_waiting",
     .shows = "WaitingForOpponent",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod", "Fight", WaitForTheFight, PlayUntilTheRivalWaits},
     .wait = 0.3f},
    {.name = "duel_won",
     .shows = "PVPWinPanel/Window/Claim",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod", "Fight", WaitForTheFight, WinByShootingDown},
     .wait = 6},
    {.name = "duel_lost",
     .shows = "PVPFailPanel/Window/Continue",
     .save = kReached,
     .steps = {"DuelButton", "StartPeriod", "Fight", WaitForTheFight,
               [](Driver& game) {
                   // No bot plays and no plane is shielded, so the idle plane is left for the
                   // rival to shoot down.
                   game.StepUntil([] { return GameManager::Instance()->gameStatus != GameStatus::GAME; }, kLongestDuel);
               }},
     .wait = 6},
});

}  // namespace
