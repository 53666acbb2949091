#pragma once

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "support/game_test.h"

// A player on the road, who plays levels to their ends. Balls give no experience, so only bosses bring a skill offer.
class CampaignRunTest : public GameTest {
protected:
    void OpenMenuAt(int levelIndex) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Launch();
        CloseMenuOffers();
    }

    void PressPlay() {
        game.Tap("PlayButton");
        game.StepFrames(2);
        Stats().BaseValue(StatType::XPMULTIPLIER) = 0;
    }

    void LeaveResults(std::string_view exit = "Claim") {
        game.TapWhenReady(exit);
        // A win may announce what the next level brings before the menu comes back.
        game.StepUntil([&] {
            if (game.CanTap("NewFeaturePanel/Claim")) game.Tap("NewFeaturePanel/Claim");
            return Status() == GameStatus::MENU && game.CanTap("PlayButton");
        });
    }

    static GameStatus Status() { return GameManager::Instance()->gameStatus; }
    static Item& Coins() { return EconomyManager::Instance()->GetItem(ItemType::Coin); }
    static Item& Gems() { return EconomyManager::Instance()->GetItem(ItemType::Gem); }
    static PlaneStatController& Stats() { return *PlaneLocator::Instance()->playerStatController; }
    static PlaneHealthController& Health() { return *Stats().Get<PlaneHealthController>(); }
};
