/*
 * Drives the boss cell shop through the menu: buying with gems, restocking, and the roughly
 * day-long window after which the offers start afresh. Saved values are set before the launch, and
 * restarts show which state is read back from the save.
 */
#include "progression/shop/boss_cell_shop.h"
#include "core/economy/economy_manager.h"
#include "engine/storage/save.h"
#include "engine/time/date_time.h"
#include "support/game_test.h"

class BossCellShopTest : public GameTest {
protected:
    void SetUp() override {
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", 3);
    }

    void OpenShop() {
        CloseMenuOffers();
        game.Tap("SkillTree");
        game.Tap("BossCellShopButton");
        game.Step(1);
    }

    // These helpers look their object up at each call, so they can be used again after a restart
    // has replaced the scene.
    static BossCellShop& Shop() { return *Scenes::Find<BossCellShop>(); }
    static Item& Gems() { return EconomyManager::Instance()->GetItem(ItemType::Gem); }
    static Item& Cells() { return EconomyManager::Instance()->GetItem(ItemType::BossCell); }
    static std::vector<bool> Sold() {
        std::vector<bool> sold;
        for (const BossCellShopItem& item : Shop().GetCurrentItems()) sold.push_back(item.isPurchased);
        return sold;
    }
};

TEST_F(BossCellShopTest, SellsEachOfferOnceAWindowForWhatTheGemsCover) {
    game.Set("Gem_Amount", 150.0f);
    game.Launch();
    OpenShop();
    ASSERT_EQ(Shop().GetCurrentItems().size(), 3u);
    EXPECT_EQ(game.TextAt("Offer2/Amount"), "15");
    EXPECT_TRUE(game.CanTap("Offer0/Price"));
    EXPECT_FALSE(game.CanTap("Offer1/Price"));

    game.Tap("Offer0/Price");
    game.Step(3);
    EXPECT_EQ(Gems().Amount(), 50);
    EXPECT_EQ(Cells().Amount(), 5);
    EXPECT_TRUE(Screen::IsShown("Offer0/Sold"));
    // Calls the purchase directly, past the button, and the gems must stay at 50.
    Shop().PurchaseItem(0, Shop().Object());
    EXPECT_EQ(Gems().Amount(), 50);
    // With the earlier steps of 1 and 3 seconds at least 65 have passed; 24 hours less 65 seconds
    // is 23:58:55, shown without the seconds.
    game.Step(61);
    EXPECT_EQ(game.TextAt("Timer"), "New offers in 23h 58m");

    game.Restart();
    OpenShop();
    EXPECT_EQ(Sold(), (std::vector{true, false, false}));
}

TEST_F(BossCellShopTest, ARestockOutlivesTheNextLoadAndANewWindowBringsItBack) {
    game.Set("Gem_Amount", 1000.0f);
    game.Launch();
    OpenShop();
    game.Tap("Offer0/Price");
    game.Tap("Restock");
    game.Step(1);
    EXPECT_EQ(Sold(), (std::vector{false, false, false}));
    EXPECT_FALSE(Screen::IsShown("Restock"));

    game.Restart();
    OpenShop();
    EXPECT_EQ(Sold(), (std::vector{false, false, false}));
    EXPECT_FALSE(Screen::IsShown("Restock"));

    // Thirty hours is longer than a window, so the next load must open a new one and clear the
    // used restock.
    game.clock.Advance(TimeSpan::FromHours(30));
    game.Restart();
    OpenShop();
    EXPECT_TRUE(Screen::IsShown("Restock"));
    EXPECT_EQ(Save::GetInt(BossCellShop::kRefreshUsedKey), 0);
}

TEST_F(BossCellShopTest, AWindowStartThatCannotBeReadOpensANewWindow) {
    // The text begins with digits, so a parser that stops at the first letter would accept it as
    // 12.
    game.Set(BossCellShop::kRefreshTimestampKey, "12ab");
    game.Launch();
    OpenShop();
    EXPECT_EQ(Save::GetString(BossCellShop::kRefreshTimestampKey), std::to_string(Shop().currentRefreshTimestamp));
    EXPECT_GT(Shop().GetTimeUntilRefresh(), 23 * 3600);
    EXPECT_EQ(Sold(), (std::vector{false, false, false}));
    EXPECT_EQ(game.FaultLines().size(), 0u);
}
