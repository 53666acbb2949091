/*
 * Looks up the components of both planes once, then at each start of a run shows or hides the
 * opponent and gives each plane its area. Either plane may be unset when the components are looked
 * up, and its references then stay empty.
 */
#include "plane/control/plane_locator.h"

#include "core/run/game_manager.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_gameplay_area.h"
#include "plane/stats/plane_stat_controller.h"

void PlaneLocator::OnCreated() {
    if (playerPlaneTransform) {
        playerStatController = playerPlaneTransform->Get<PlaneStatController>();
        playerPlaneController = playerPlaneTransform->Get<PlaneController>();
    }
    if (enemyPlaneTransform) {
        enemyStatController = enemyPlaneTransform->Get<PlaneStatController>();
        enemyPlaneController = enemyPlaneTransform->Get<PlaneController>();
    }
}

void PlaneLocator::OnStarted() {
    // Only now, so that the opponent's components have started and listen for the run like the player's.
    SetShown(enemyPlaneTransform, false);
    GameManager::Instance()->OnGameStart.Add(this, &PlaneLocator::ShareOutScreen);
}

void PlaneLocator::ShareOutScreen() {
    bool duel = GameManager::Instance()->gameType == GameType::PVP;
    SetShown(enemyPlaneTransform, duel);
    // In a duel the player gets the lower half and the opponent the upper; otherwise the player
    // has the full height and the hidden opponent keeps its old bounds.
    playerPlaneTransform->Get<PlaneGameplayArea>()->SetBounds(0, 1, 0, duel ? 0.5f : 1);
    if (duel) enemyPlaneTransform->Get<PlaneGameplayArea>()->SetBounds(0, 1, 0.5f, 1);
}
