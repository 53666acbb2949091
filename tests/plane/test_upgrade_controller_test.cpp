/*
 * Tests an upgrade page that sells damage levels for coins, lets an advertisement pay for some of
 * them, and moves on to the next plane once enough levels are bought. Open launches the game, sets
 * the coins and builds the page with two planes. The tests then call LevelUp or RankUp, step the
 * game so that the purchase can finish, and compare the coins, the save and the texts on the page.
 */
#include "plane/upgrades/test_upgrade_controller.h"
#include "core/economy/economy_manager.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plane/stats/plane_profile.h"
#include "support/game_test.h"

// The old upgrade page is in no scene; this one is put together by hand, in place of the real page's keys.
class OldUpgradePageTest : public GameTest {
protected:
    void SetUp() override {
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", 3);
    }

    TestUpgradeController& Open(float coins) {
        game.Launch();
        // Set after the launch, when the economy manager exists, and before the page is built, so
        // the page starts out with the right balance.
        EconomyManager::Instance()->GetItem(ItemType::Coin).SetAmount(coins);
        SceneObject& root = SceneObject::Create("OldUpgradePage");
        auto child = [&root](const char* name) -> SceneObject& { return root.AddChild(name); };
        // The page's fields are filled inside the callback of Add, so they are all in place before
        // the frames stepped below.
        TestUpgradeController& page = root.Add<TestUpgradeController>([&](TestUpgradeController& page) {
            for (const char* name : {"Dart", "Kestrel"}) {
                page.planeProfiles.push_back(std::make_shared<PlaneProfile>(PlaneProfile{name, "planes/dart", {}}));
            }
            // The first plane needs 2 levels before the rank-up, the second 3.
            page.planeLevelUpExpCounts = {2, 3};
            page.planeImage = child("Plane").Add<Image>();
            page.planeName = child("Name").Add<Text>();
            page.attackPower = child("Attack").Add<Text>();
            page.planeLevelSlider = child("Experience").Add<Slider>();
            page.levelUpFrame = child("LevelUpFrame");
            page.rankUpFrame = child("RankUpFrame");
            page.upgradeButton = child("Upgrade").Add<Button>();
            page.rankUpButton = child("RankUp").Add<Button>();
            page.levelUpButtonCost = child("UpgradeCost").Add<Text>();
            page.rankUpButtonCost = child("RankUpCost").Add<Text>();
            page.exclamation = child("Badge");
            page.upgradeAdIcon = child("UpgradeAd");
            page.rankUpAdIcon = child("RankUpAd");
        });
        game.StepFrames(2);
        return page;
    }
    static float Coins() { return EconomyManager::Instance()->GetItem(ItemType::Coin).Amount(); }
};

TEST(OldUpgradePrice, GrowsByAPercentALevel) {
    // The prices fit (25 + 5 × level) × 1.01 to the power of the level, rounded. Level 10 gives 75
    // × 1.1046 = 82.8, so 83.
    for (auto [level, cost] : {std::pair{0, 25.0f}, {1, 30.0f}, {10, 83.0f}}) {
        EXPECT_EQ(TestUpgradeController::CostAt(level), cost) << level;
    }
}

TEST_F(OldUpgradePageTest, CoinsLevelTheDamageUntilTheNextPlaneIsDue) {
    TestUpgradeController& page = Open(100);
    EXPECT_EQ(page.levelUpButtonCost->text, "25");
    EXPECT_EQ(page.attackPower->text, "ATK:5<color=green> > 5.5</color>");
    page.LevelUp();
    game.Step(1);
    page.LevelUp();
    game.Step(1);
    // The second level is paid in coins too, since 75 were left and it costs 30.
    EXPECT_EQ(Coins(), 100 - 25 - 30);
    EXPECT_EQ(Save::GetInt("PlaneUpgradeCount"), 2);
    EXPECT_EQ(Save::GetInt("UpgradePerLevelTotal"), 2);
    // Two levels reach the first plane's count of 2, so the rank-up button takes the place of the
    // upgrade button.
    EXPECT_TRUE(page.canRankUp);
    EXPECT_TRUE(page.rankUpButton->Object().ActiveSelf());
    EXPECT_FALSE(page.upgradeButton->Object().ActiveSelf());
    EXPECT_NE(page.attackPower->text.find("#00D0FF"), std::string::npos);

    page.RankUp();
    game.Step(1);
    EXPECT_EQ(Save::GetInt("SelectedPlaneIndex"), 1);
    EXPECT_EQ(Save::GetInt("CurrentExpCount"), 0);
    // A rank-up counts as a level as well, while the experience starts again from 0.
    EXPECT_EQ(Save::GetInt("PlaneUpgradeCount"), 3);
    EXPECT_EQ(page.planeName->text, "Kestrel");
    EXPECT_TRUE(page.upgradeButton->Object().ActiveSelf());
}

TEST_F(OldUpgradePageTest, APriceOfThousandsIsWrittenWhole) {
    game.Set("PlaneUpgradeCount", 100);
    TestUpgradeController& page = Open(5000);
    // By the same formula level 100 costs 525 × 2.7048, or 1420, and the text must not shorten it.
    // Both buttons show the same price.
    EXPECT_EQ(page.levelUpButtonCost->text, "1420");
    EXPECT_EQ(page.rankUpButtonCost->text, "1420");
}

TEST_F(OldUpgradePageTest, AfterAPaidLevelAnAdvertisementPaysForTheNext) {
    // Exactly the price of the first level, so nothing is left for the second.
    TestUpgradeController& page = Open(25);
    EXPECT_FALSE(Save::GetFlag("UpgradeRewardedFlag"));
    page.LevelUp();
    game.Step(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(page.levelUpButtonCost->text, "FREE");
    EXPECT_TRUE(page.upgradeAdIcon->ActiveSelf());

    // This level costs no coins. It uses up the offer: the flag is cleared, and the price returns
    // as that of level 2, 35 × 1.0201 rounded to 36.
    page.LevelUp();
    game.Step(1);
    EXPECT_EQ(Save::GetInt("PlaneUpgradeCount"), 2);
    EXPECT_FALSE(Save::GetFlag("UpgradeRewardedFlag"));
    EXPECT_EQ(page.levelUpButtonCost->text, "36");
    EXPECT_FALSE(page.upgradeAdIcon->ActiveSelf());
}
