#pragma once

#include "engine/scene/scenes.h"
#include "support/game_test.h"

// A returning player, who starts in the menu with nothing in the way.
class MenuTest : public GameTest {
protected:
    void OpenMenu(int levelIndex = 0) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        KeepLoginCalendarAway();
        game.Launch();
        game.Step(0.5f);
        CloseMenuOffers();
    }
};
