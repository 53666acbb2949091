/*
 * Follows money from a grant to the saved balance. SpawnCurrency splits an amount into pickups,
 * which pay into the balance when they arrive, while the Earned entries in the save hold what has
 * been reported. Most of the tests guard one rule: an amount is paid and reported once and in
 * full, even if the scene reloads, the game restarts or the process is killed in between. Values
 * that must be in place at start-up are set before Launch.
 */
#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "core/analytics/event_manager.h"
#include "core/economy/currency_drop_manager.h"
#include "core/economy/currency_dropper.h"
#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "support/game_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using enum ItemType;

constexpr auto kEnemy = TransactionPlacement::earning_from_enemy;
constexpr auto kReward = TransactionPlacement::daily_free_reward;
// Stepping this long lets the pickups in flight arrive, so balances can be read afterwards.
constexpr float kLongestFlight = 2.5f;

class EconomyTest : public GameTest {
protected:
    // Set in the constructor, ahead of the Launch that each test makes for itself.
    EconomyTest() { game.Set("FirstChapterAutoEntry", 1); }

    static EconomyManager& Economy() { return *EconomyManager::Instance(); }
    static CurrencyDropManager& Drops() { return *CurrencyDropManager::Instance(); }
    static float Balance(ItemType type) { return Economy().GetItem(type).Amount(); }
    // Reward and Drop differ in their two flags and their placement. A reward is reported as it is
    // paid; an enemy's drop is reported when the run ends.
    static void Reward(ItemType type, float amount) { Drops().SpawnCurrency({}, type, amount, false, true, kReward); }
    static void Drop(ItemType type, float amount) { Drops().SpawnCurrency({}, type, amount, true, false, kEnemy); }

    // Lists what each pickup in the scene carries, including leftovers from an earlier grant that
    // have not arrived.
    static std::vector<std::int64_t> Pickups() {
        std::vector<std::int64_t> sizes;
        for (const auto& pickup : Scenes::FindAll<CurrencyDropper>()) sizes.push_back(pickup->Carried().amount);
        return sizes;
    }
};

TEST_F(EconomyTest, ChangesAreWholeAndOnlyCoinIncomeIsDoubled) {
    game.Launch();
    Economy().doubleIncomeEnabled = true;
    struct Case {
        ItemType type;
        float change;
        bool asIncome;
        float expected;
    };
    // Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4. Doubling applies to
    // coins gained as income, not to a loss of 100 or to gems.
    for (Case test : {Case{Coin, 2.5f, false, 2}, Case{Coin, 3.5f, false, 4}, Case{Coin, 10, true, 20},
                      Case{Coin, -100, true, -100}, Case{Gem, 10, true, 10}}) {
        float before = Balance(test.type);
        Economy().GetItem(test.type).Change(test.change, test.asIncome);
        EXPECT_EQ(Balance(test.type) - before, test.expected);
    }
    // The last case left 10 gems, so this makes 1234.
    Economy().GetItem(Gem).Change(1224, false);
    game.Step(0.2f);  // the gem counter is tucked away until a change makes it peek out
    EXPECT_EQ(game.TextAt("GemCounter"), "1.23k");
    EXPECT_EQ(Save::GetFloat("Gem_Amount"), 1234);
    // The first 13 characters stop at the hour, so the minutes do not matter.
    EXPECT_EQ(Save::GetString("Gem_DateTime").substr(0, 13), "01/05/2026 12");
}

TEST_F(EconomyTest, ALevelsWorthIsFixedWhenItIsFirstEntered) {
    game.Set("LevelIndex", 12);
    game.Launch();
    float worth = Economy().baseLevelCoin;
    float cost = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    EXPECT_FLOAT_EQ(worth, cost * Economy().baseLevelCoinMultiplier.Evaluate(12) * Economy().inflationValue);

    // Upgrades bought after the level was entered must not move its worth, even across a restart.
    PlaneUpgradeControllerABV::Instance()->Upgrade(PlaneUpgradeType::Income).DirectSetLevel(50);
    game.Restart();
    EXPECT_EQ(Economy().baseLevelCoin, worth);
}

TEST_F(EconomyTest, ReadsTheCoinCurveFromCsv) {
    game.Launch();
    // Blank lines take up no level, a comma works as a decimal point, spaces are dropped and a
    // word counts as 0, giving levels 0 to 3 the values checked below.
    Economy().csv = "1.5\r\n\n 2,25 \nmany\n1 000";
    Economy().ReloadFromCsv();
    std::vector<float> values;
    for (float level : {0, 1, 2, 3}) values.push_back(Economy().baseLevelCoinMultiplier.Evaluate(level));
    EXPECT_THAT(values, ElementsAre(1.5f, 2.25f, 0, 1000));
}

TEST_F(EconomyTest, AGrantBecomesUpToFivePickupsThatAddUpToIt) {
    game.Launch();
    struct Case {
        float amount;
        std::size_t fewest;
        std::size_t most;
        std::int64_t total;
    };
    // The sum must match the rounded grant: 2.5 yields one or two pickups worth 2 together. Zero
    // and negative amounts yield none.
    for (Case test : {Case{7, 3, 3, 7}, Case{2.5f, 1, 2, 2}, Case{11, 3, 3, 11}, Case{14, 4, 4, 14}, Case{40, 5, 5, 40},
                      Case{0, 0, 0, 0}, Case{-3, 0, 0, 0}}) {
        Reward(Coin, test.amount);
        std::vector<std::int64_t> sizes = Pickups();
        EXPECT_GE(sizes.size(), test.fewest) << test.amount;
        EXPECT_LE(sizes.size(), test.most) << test.amount;
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0}), test.total) << test.amount;
        // Clears the scene, or the next case would count these pickups too.
        game.Step(kLongestFlight);
    }
}

TEST_F(EconomyTest, PickupsSplitAGrantAndPayItOnArrival) {
    game.Launch();
    Reward(Gem, 12);
    EXPECT_THAT(Pickups(), ElementsAre(3, 3, 3, 3));
    game.Step(0.8f);
    // Nothing is paid while the pickups are still flying.
    EXPECT_EQ(Balance(Gem), 0);
    game.Step(kLongestFlight);
    EXPECT_EQ(Balance(Gem), 12);
    EXPECT_EQ(Save::GetInt("EarnedGem"), 12);

    Reward(BossCell, 25);
    // Boss cells split into up to ten; 25 does not divide evenly, so none may come out empty.
    EXPECT_EQ(Pickups().size(), 10u);
    EXPECT_THAT(Pickups(), Each(testing::Ge(1)));
    game.Step(kLongestFlight);
    EXPECT_EQ(Balance(BossCell), 25);
}

TEST_F(EconomyTest, PickupsInFlightArePaidOnceAfterAReloadOrAKill) {
    game.Launch();
    Reward(BossCell, 7);
    // Stops between the first arrival and the last, so that the reload catches some pickups paid
    // and others not.
    game.StepUntil([] { return Balance(BossCell) > 0; });
    ASSERT_LT(Balance(BossCell), 7);
    Scenes::Reload();
    game.StepFrames();
    Reward(BossCell, 1);  // the new scene's own, before it has started
    game.Step(kLongestFlight);
    // The 7 and the new 1, with nothing lost or paid twice.
    EXPECT_EQ(Balance(BossCell), 8);

    Reward(Gem, 40);
    game.StepFrames();
    game.Kill();
    game.Launch();
    game.Step(0.1f);
    // The launch after the kill pays what was in flight; this second start must not pay it again.
    game.Restart();
    game.Step(0.1f);
    EXPECT_EQ(Balance(Gem), 40);
    EXPECT_EQ(Balance(BossCell), 8);
    EXPECT_EQ(Save::GetInt("EarnedGem"), 40);
    EXPECT_EQ(Save::GetInt("EarnedBossCell"), 8);
}

TEST_F(EconomyTest, AHugeGrantIsPaidInFullAndItsReportSaturates) {
    game.Launch();
    Reward(Coin, 5e10f);
    game.Step(kLongestFlight);
    EXPECT_FLOAT_EQ(Balance(Coin), 5e10f);
    // The amount exceeds an int, so the report stops at INT_MAX while the float balance holds it
    // all.
    EXPECT_EQ(Save::GetInt("EarnedCoin"), INT_MAX);
}

TEST_F(EconomyTest, EnemiesStopDroppingCoinsPastTheLevelsShare) {
    game.Set("BaseLevelCoin_0", 1000.0f);
    game.Launch();
    // 70 and 9 are accepted and 5 is refused, which gives the final 79. The random drop and the
    // reward made while overrideDisabled is set add no coins.
    for (float amount : {70, 9, 5}) Drop(Coin, amount);
    Drops().SpawnRandomCurrency({}, kEnemy);
    EXPECT_FALSE(Drops().IsValidForSpawnCurrencyBall());
    Drops().overrideDisabled = true;
    Reward(Coin, 100);
    game.Step(kLongestFlight);
    EXPECT_EQ(Balance(Coin), 79);
    // The run has not ended, so its drops are not reported yet.
    EXPECT_EQ(Save::GetInt("EarnedCoin"), 0);
}

TEST_F(EconomyTest, EnemyDropsAreReportedOnceHoweverTheRunEnds) {
    game.Launch();
    Drop(Gem, 3);
    EventManager::Instance()->LevelEvent(LevelEventType::WIN, 1, 100, false, 1, 1);
    EXPECT_EQ(Save::GetInt("EarnedGem"), 3);
    // The run's counter is not cleared by a report, so the next one may add just the difference: 4
    // more make 7, not 10.
    EXPECT_EQ(Drops().spawnedGemCurrency, 3);

    Drop(Gem, 4);
    GameManager::Instance()->ReturnMenu();
    game.Step(0.1f);
    EXPECT_EQ(Save::GetInt("EarnedGem"), 7);

    Drop(Gem, 5);
    game.Restart();
    EXPECT_EQ(Save::GetInt("EarnedGem"), 12);

    Drop(Gem, 6);
    game.StepFrames();
    game.Kill();
    game.Launch();
    game.Step(0.1f);
    // The killed run's 6 are reported at the next launch: 3 + 4 + 5 + 6 = 18.
    EXPECT_EQ(Save::GetInt("EarnedGem"), 18);
    EXPECT_EQ(Balance(Gem), 18);
}

}  // namespace
