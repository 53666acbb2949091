#pragma once

#include "engine/scene/scenes.h"
#include "monetization/store/offers/pop_up_manager.h"
#include "support/game_test.h"

// A returning player, who starts in the menu with nothing in the way.
class MenuTest : public GameTest {
protected:
    void OpenMenu(int levelIndex = 0) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Launch();
        game.Step(0.5f);
        // The menu's paced offers are tested on their own.
        if (const auto offers = Scenes::Find<PopUpManager>(); offers && offers->CloseAllPopUps()) game.Step(0.2f);
    }
};
