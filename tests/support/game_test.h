#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/storage/save.h"
#include "monetization/store/offers/pop_up_manager.h"

// A test of the real game on a new save, whose player has been through the tutorials (a test of them clears the save
// first). It fails on any fault, and on any text that was looked up and is missing.
//
//     using ShopTest = GameTest;
//     TEST_F(ShopTest, SellsGems) { game.Launch(); game.Tap("Shop"); ... }
class GameTest : public testing::Test {
protected:
    GameTest() { game.MarkTutorialsDone(); }

    void TearDown() override {
        game.Quit();
        std::map<std::string, int> faults;
        for (const std::string& line : game.FaultLines()) ++faults[line];
        for (const auto& [line, count] : faults) ADD_FAILURE() << line << " (" << count << " times)";
        for (const std::string& key : game.MissingTexts()) ADD_FAILURE() << "Missing text: " << key;
    }

    // Lets the menu push its paced offers, which have tests of their own, and closes them.
    void CloseMenuOffers() {
        game.StepFrames(4);
        if (const auto offers = Scenes::Find<PopUpManager>(); offers && offers->CloseAllPopUps()) game.Step(0.2f);
    }

    // The login calendar opens by itself once a day, over whatever a test is doing; a test that wants it sets its
    // own time.
    void KeepLoginCalendarAway() {
        if (Save::Has("DailyRewardFirstOpen")) return;
        game.Set("DailyRewardFirstOpen", 1);
        game.Set("NextRewardTime", game.clock.TrueUtc().AddDays(3650));
    }

    Driver game;
};
