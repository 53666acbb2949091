// The panels that offer skill cards.
#include "breakables/spawning/brekable_spawner.h"
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"
#include "skills/skill_manager.h"
#include "skills/trade/devil_trade_manager.h"

namespace {

using namespace Tour;

Step TakeCards(std::vector<std::string> names) {
    return [names](Driver&) {
        SkillManager& skills = *SkillManager::Instance();
        for (const std::string& name : names) skills.TakeCard(skills.FindCard(name));
    };
}

const Area kSkills({
    {.name = "skill_offer", .shows = "SkillPanel", .steps = {StartLevel, PlayUntilShown("SkillPanel")}},
    {.name = "skill_offer_later",
     .shows = "SkillPanel",
     .save = {{"LevelIndex", 6}},
     .steps = {StartLevel, PlayUntilShown("SkillPanel")}},
    // The fourth try at a level offers a basic card for an advertisement; a win streak, a card at the start.
    {.name = "skill_offer_free",
     .shows = "SkillPanel/Extras/Skip",
     .save = {{"LevelIndex", 2}, {"AttempCount", 4}},
     .steps = {StartLevel},
     .wait = 1.6f},  // its skip button waits a second
    {.name = "skill_offer_win_streak",
     .shows = "SkillPanel/WinStreak",
     .save = {{"LevelIndex", 2}, {"WinStreak", 2}},
     .steps = {StartLevel, PlayUntilShown("SkillPanel")}},
    // A run a few skill families into a late level.
    {.name = "skills_in_play",
     .shows = "ExperienceBar",
     .save = {{"LevelIndex", 20}},
     .steps = {StartLevel,
               TakeCards({"BladeFormation", "SharpAssault", "DefenderTurret", "LotOfTurret", "LumraSpikes",
                          "TriplePoint", "Wave", "BiggerWaves", "TeslaCoil", "MagneticMine"}),
               [](Driver& game) { Bot(game, {.invulnerable = true}).Play(6); }}},
    // As the spawner does two seconds after a boss that is not the level's last.
    {.name = "devil_trade",
     .shows = "DevilTrade",
     .save = {{"LevelIndex", 3}},
     .steps = {StartLevel,
               [](Driver& game) { Bot(game, {.invulnerable = true}).Play(2); },  // past the first-touch hint
               [](Driver&) { DevilTradeManager::Instance()->OpenTradePanel(); }}},
    {.name = "spin_wheel",
     .shows = "SkillSpinWheel",
     .save = {{"LevelIndex", 3}},
     .steps = {StartLevel, [](Driver&) { BrekableSpawner::Instance()->SpawnSpinnerBall(); },
               PlayUntilShown("SkillSpinWheel")}},
    {.name = "spin_wheel_won",
     .shows = "SkillSpinWheel/Reward",
     .save = {{"LevelIndex", 3}},
     .steps = {StartLevel, [](Driver&) { BrekableSpawner::Instance()->SpawnSpinnerBall(); },
               PlayUntilShown("SkillSpinWheel"), "Spin", "Stop", PlayUntilShown("Reward")}},
});

}  // namespace
