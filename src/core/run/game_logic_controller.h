#pragma once

#include "core/run/spawner.h"
#include "core/singleton.h"

// Starts the spawner of the run's game type: at the player's first touch, or by itself in a duel.
class GameLogicController : public Singleton<GameLogicController> {
public:
    Ref<SceneObject> tutorialInfinite;  // the hint before the first touch
    Ref<SceneObject> bridgeDomeArea;
    Template confetti;

    void GameStart();
    void StartPvP();

private:
    void OnCreated() override;

    void StartCampaignLevel();
    void StartSpawner(ISpawner& spawner);
    Routine StartDuelSoon();
};
