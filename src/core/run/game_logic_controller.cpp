/*
 * Starts the spawner that belongs to the current game type. GameStart does so directly for the
 * five types it lists, while a duel begins from the OnGameStart event after a wait. Both ways end
 * in StartSpawner, and a campaign level adds its streak reward, bridge area and confetti.
 */
#include "core/run/game_logic_controller.h"

#include "breakables/snake/snake_spawner.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/wall/wall_spawner.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "modes/boss_rush/vovazuv_protocol_spawner.h"
#include "modes/duel/pvp_spawner.h"
#include "modes/race/endless_wave_spawner.h"
#include "skills/skill_manager.h"

namespace {

constexpr int kFramesBeforeDuel = 90;
constexpr int kRewardedStreak = 2;
constexpr float kStreakRewardDelay = 0.75f;

}  // namespace

void GameLogicController::OnCreated() {
    GameManager::Instance()->OnGameStart.Add(this, [this] {
        // The type is read when the event fires, not when this listener is added.
        if (GameManager::Instance()->gameType == GameType::PVP) Start(StartDuelSoon());
    });
}

void GameLogicController::GameStart() {
    switch (GameManager::Instance()->gameType) {
        case GameType::LEVEL: StartCampaignLevel(); break;
        case GameType::ENDLESSWAVE: StartSpawner(*EndlessWaveSpawner::Instance()); break;
        case GameType::SNAKE: StartSpawner(*SnakeSpawner::Instance()); break;
        case GameType::WALL: StartSpawner(*WallSpawner::Instance()); break;
        case GameType::VOVAZUVPROTOCOL: StartSpawner(*VovazuvProtocolSpawner::Instance()); break;
        // PVP lands here, since the listener from OnCreated starts it; a case for it would start
        // its spawner a second time.
        default: break;
    }
}

void GameLogicController::StartCampaignLevel() {
    StartSpawner(*BrekableSpawner::Instance());
    if (Save::GetInt("WinStreak") >= kRewardedStreak) {
        // The flag is set at once, while the skill follows 0.75 seconds later; a streak of 1 gets
        // neither.
        SkillManager::Instance()->winStreak = true;
        After(kStreakRewardDelay, [] { SkillManager::Instance()->GainLevelUpSkill(); });
    }
    if (LevelManager::Instance()->GetLevelType() == LevelType::BRIDGE) SetShown(bridgeDomeArea, true);
    GameManager::Instance()->OnGameSuccess.Add(this, [this] { Instantiate(confetti); });
}

Routine GameLogicController::StartDuelSoon() {
    // Counted in frames, so the wait varies with the frame rate: 1.5 seconds at 60 frames a
    // second.
    co_await Frames(kFramesBeforeDuel);
    StartPvP();
}

void GameLogicController::StartPvP() {
    StartSpawner(*PVPSpawner::Instance());
}

void GameLogicController::StartSpawner(ISpawner& spawner) {
    SetShown(tutorialInfinite, false);
    spawner.StartSpawn();
}
