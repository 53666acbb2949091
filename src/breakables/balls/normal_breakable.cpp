/*
 * Rolls each hit for a critical before the shared damage rule, and adds the rewards of the game
 * mode to the shared death: kill counts and drops in a level, a point in the duel.
 */
#include "breakables/balls/normal_breakable.h"

#include "breakables/critical_hit.h"
#include "core/economy/currency_drop_manager.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "liveops/tasks/task_manager.h"
#include "modes/duel/pvp_game_controller.h"
#include "skills/plane_level_controller.h"

namespace {
constexpr int kDropPercent = 10;  // of small balls
}

bool NormalBreakable::Hit(float damage, Ref<SceneObject> sender) {
    // TakeDamage asks this too; asked here first, a dead ball costs no critical roll.
    if (currentHealth <= 0) return false;
    const RolledHit hit = RollCritical(damage);
    return TakeDamage(hit.damage, sender, hit.critical);
}

void NormalBreakable::Die(Ref<SceneObject> sender) {
    Brekable::Die(sender);
    if (GameManager::Instance()->gameType == GameType::LEVEL) RewardCampaignKill();
    if (GameManager::Instance()->gameType == GameType::PVP) ScoreInDuel();
    // Last, as a ball that leaves play gets its template's gravity back, and ScoreInDuel reads it.
    DisposeShortly();
}

// Whichever weapon destroyed it, a ball scores for the half it fell in.
void NormalBreakable::ScoreInDuel() {
    PVPGameController& duel = *PVPGameController::Instance();
    if (rb && rb->gravityScale > 0) {
        duel.IncreasePlayerScore();
    } else {
        duel.IncreaseEnemyScore();
    }
}

void NormalBreakable::RewardCampaignKill() {
    PlaneLevelController::Instance()->AddDeadCount();
    TaskManager& tasks = *TaskManager::Instance();
    ++tasks.destroyedBallCount;
    ++tasks.splitBallCount;
    if (breakableSizeType == BreakableSizeType::SMALL) {
        ++tasks.destroyedSmallBallCount;
        // Rolls of 0 to 9 drop something, which is one small ball in ten.
        if (Random().Int(0, 100) < kDropPercent)
            CurrencyDropManager::Instance()->SpawnRandomCurrency(Position(), TransactionPlacement::earning_from_enemy);
    }
}
