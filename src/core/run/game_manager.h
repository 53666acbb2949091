#pragma once

#include "core/run/game_type.h"
#include "core/singleton.h"

// The state of the scene's one run. Every run ends with a reload of the scene.
class GameManager : public Singleton<GameManager> {
public:
    Signal<> OnGameStart;
    Signal<> OnGameFail;
    Signal<> OnGameSuccess;
    Signal<> OnGameSuccessSceneReload;  // a won campaign level is being left; the level index has advanced

    GameStatus gameStatus = GameStatus::MENU;
    GameType gameType = GameType::LEVEL;

    void StartGame();
    void StartSnakeGame();
    void StartWallGame();
    void StartEndlessWaveGame();
    void StartPVPGame();
    void StartVovazuvProtocolGame();

    // The first of these two decides the run.
    void Success();
    void Fail(float panelDelay);

    // Each ends the scene, once: a second call before the reload, as from a second tap, is ignored.
    void RestartScene();  // after the results: grants the progress, moves on after a win, and reloads
    void ReturnMenu();    // abandons the run

private:
    void OnCreated() override;
    void OnStarted() override;

    void BeginRun(GameType type);
    void SettleCampaignLevel();
    void DropRunCallbacks();

    bool isLeaving = false;
};
