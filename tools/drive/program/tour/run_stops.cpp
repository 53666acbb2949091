// A campaign run's display, and the page that strengthens the plane for it.
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

void Fight(Driver& game) {
    Bot(game, {.invulnerable = true}).Play(5);
}

const Area kRun({
    {.name = "plane_upgrade", .shows = "PlanePage", .steps = {"Buttons/Upgrade"}},
    {.name = "run_first_touch", .shows = "FirstTouchHint", .steps = {StartLevel}},
    {.name = "run_boss_warning", .shows = "BossWarning", .steps = {StartLevel, PlayUntilShown("BossWarning")}},
    {.name = "run_boss", .shows = "BossBar", .steps = {StartLevel, PlayUntilShown("BossBar"), Fight}, .wait = 0},
});

}  // namespace
