/*
 * Checks the price and value curves of plane upgrades on plain objects, then buys upgrades through
 * the menu. The page tests write saved values and remote settings first, launch with Open, tap
 * cards with Buy and read the outcome from the save, the wallet and the page's texts.
 */
#include "core/economy/economy_manager.h"
#include "plane/plane_fixture.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

TEST(PlaneUpgradeDataTest, PricesGetAFloorFromTheFifthLevel) {
    FireRateUpgradeData upgrade;
    upgrade.baseCost = 9.5f;
    upgrade.costMultiplier = 10;
    // The base of 9.5 is charged as the whole number 10; with 4 as the second argument the same
    // purchase costs the floor of 25.
    EXPECT_EQ(upgrade.CostAt(0, 3), 10);
    EXPECT_EQ(upgrade.CostAt(0, 4), 25);
    EXPECT_EQ(upgrade.CostAt(10, 3), 121);
    EXPECT_NEAR(upgrade.CostAt(10, 4), 330, 1);
    EXPECT_TRUE(std::isfinite(upgrade.CostAt(2000000000, 4)));
    EXPECT_EQ(upgrade.GetCurrentValue(500), 1.2f);
}

TEST(PlaneUpgradeDataTest, DamageGrowsMoreSlowlyEveryHundredLevels) {
    DamageUpgradeData upgrade;
    upgrade.baseValue = 2;
    EXPECT_NEAR(upgrade.GetCurrentValue(100), 2 * std::pow(1.1, 100), 1);
    // Each rate holds for the step after its level: 1.08 is the ratio of level 101 to level 100.
    for (auto [level, growth] : {std::pair{100, 1.08f}, {200, 1.03f}, {300, 1.02f}, {400, 1.01f}, {900, 1.01f}}) {
        EXPECT_NEAR(upgrade.GetCurrentValue(level + 1) / upgrade.GetCurrentValue(level), growth, 1e-4f);
    }
    // Even 1% growth compounded two billion times would overflow a float, so the cap must hold.
    EXPECT_EQ(upgrade.GetCurrentValue(2000000000), kMaxDamage);
}

class UpgradePageTest : public PlaneFixture {
protected:
    void Open(float coins) {
        game.Launch();
        Wallet(ItemType::Coin).Change(coins - Wallet(ItemType::Coin).Amount(), false);
        game.TapWhenReady("BottomBar/Buttons/Upgrade");
        game.Step(0.5f);
    }

    void Buy(std::string_view card) {
        game.Tap(card);
        game.Step(0.6f);
    }

    static Item& Wallet(ItemType type) { return EconomyManager::Instance()->GetItem(type); }
    static PlaneUpgradeControllerABV& Page() { return *PlaneUpgradeControllerABV::Instance(); }
};

TEST_F(UpgradePageTest, APaidLevelEarnsOneFreeLevelOfTheSameUpgrade) {
    Open(50);
    EXPECT_TRUE(Page().exclamation->ActiveSelf());
    Buy("UpgradeIncome");
    Buy("UpgradeDamage");
    EXPECT_EQ(Wallet(ItemType::Coin).Amount(), 5);
    EXPECT_FALSE(Page().exclamation->ActiveSelf());
    EXPECT_EQ(game.TextAt("UpgradeDamage/Face/Price"), "FREE");
    EXPECT_NE(game.TextAt("UpgradeIncome/Face/Price"), "FREE");

    // Only one of these taps counts, the free damage level: income stays at 1, damage reaches 2
    // and the 5 coins are untouched.
    for (const char* card : {"UpgradeIncome", "UpgradeDamage", "UpgradeDamage"}) Buy(card);
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 2);
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_income"), 1);
    EXPECT_EQ(Save::GetInt("PlaneUpgradeCount"), 3);
    EXPECT_EQ(Wallet(ItemType::Coin).Amount(), 5);
}

TEST_F(UpgradePageTest, GemsPayWhenCoinsRunShortAndThePriceStopsAtTheLastRow) {
    game.SetRemote("HardCurrencyUpgrade", Json::Object({{"isEnabled", true}}));
    game.Set("firerateGem_Index", 28);
    Open(0);
    // Row 28 costs 150 and row 29 costs 155 twice, as the index stops there; the fourth tap finds
    // 100 gems, too few for another 155.
    Wallet(ItemType::Gem).SetAmount(150 + 155 + 155 + 100);
    for (int tap = 0; tap < 4; ++tap) Buy("UpgradeFireRate");
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_firerate"), 3);
    EXPECT_EQ(Save::GetInt("firerateGem_Index"), 29);
    EXPECT_EQ(Wallet(ItemType::Gem).Amount(), 100);
}

TEST_F(UpgradePageTest, AFullBarEarnsTheNextPlaneUntilTheLast) {
    game.Set("SelectedPlaneIndex", 6);
    game.Set("PlaneUpgradeCount", 0);
    game.Set("DamageExpCount", 1000);
    game.Set("IncomeExpCount", 1000);
    Open(1000);
    Buy("UpgradeFireRate");
    EXPECT_TRUE(game.Shows("SOVEREIGN"));
    EXPECT_EQ(Save::GetInt("DamageExpCount"), 0);
    EXPECT_EQ(Save::GetInt("DamagePlaneIndex"), 1);
    EXPECT_EQ(Save::GetInt("IncomeExpCount"), 1000) << "one rank-up at a time";

    // The second purchase empties the income bar. Two bars have now been spent, yet the plane
    // index has gone from 6 to 7 only.
    Buy("UpgradeFireRate");
    EXPECT_EQ(Save::GetInt("IncomeExpCount"), 0);
    EXPECT_EQ(Save::GetInt("SelectedPlaneIndex"), 7);
}
