/*
 * Checks the repairs made to older saves at launch: missing cards are paid back and a single
 * upgrade level is spread over three. Each test writes the old state, launches, and compares the
 * counts; a further launch shows that nothing is given twice.
 */
#include <limits>

#include "engine/storage/save.h"
#include "support/game_test.h"

class SaveMigrationTest : public GameTest {
protected:
    void SetUp() override { game.Set("FirstChapterAutoEntry", 1); }
};

// The table pays 4 cards of module 0 in levels 1, 2, 3 and 5, of module 1 4 in levels 2 and 3 and 6 in level 4,
// and 4 of the shockwave in level 5.
TEST_F(SaveMigrationTest, AnOldSaveGetsTheCardsOfThePlayedLevelsOnce) {
    const struct {
        int levelIndex;
        int module0;
        int module1;
        int shockwave;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 4, 0, 0}, {4, 12, 8, 0}, {6, 16, 14, 4}};
    for (const auto& [levelIndex, module0, module1, shockwave] : cases) {
        SCOPED_TRACE(levelIndex);
        Save::DeleteAll();
        // DeleteAll has removed this flag as well, so it is set again for each case.
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", levelIndex);
        for (int launch = 0; launch < 2; ++launch) {
            game.Launch();
            EXPECT_EQ(Save::GetInt("Module_0_cardCount"), module0);
            EXPECT_EQ(Save::GetInt("Module_1_cardCount"), module1);
            EXPECT_EQ(Save::GetInt("Shockwave_collectedcard"), shockwave);
            game.Quit();
        }
    }
}

TEST_F(SaveMigrationTest, CardsSpentOnLevelsCountAsEarned) {
    game.Set("LevelIndex", 4);
    // The first launch already pays the 12 cards; the values written after it then replace that
    // state.
    game.Launch();
    game.Set("Module_0_level", 1);
    game.Set("Module_0_cardCount", 1);
    game.Restart();
    // Its first level took 5 cards: with the one held, 6 of the 12 paid are missing.
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 7);
}

TEST_F(SaveMigrationTest, ASpoiltCardCountIsToppedUpToWhatTheLevelsPaid) {
    game.Set("LevelIndex", 4);
    game.Set("Module_0_equipped", 0);  // a module that has been set up before
    // Subtracting the smallest int from 12 would overflow, so a negative count has to be treated
    // as no cards.
    game.Set("Module_0_cardCount", std::numeric_limits<int>::min());
    game.Launch();
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 12);
}

TEST_F(SaveMigrationTest, AnOldSingleUpgradeLevelIsSpreadOverTheThreeOnce) {
    const struct {
        int damage;
        int fireRate;
        int expectedFireRate;
        int expectedIncome;
    } cases[] = {{7, 0, 7, 3}, {7, 1, 1, 0}, {0, 0, 0, 0}};
    for (const auto& [damage, fireRate, expectedFireRate, expectedIncome] : cases) {
        SCOPED_TRACE(damage * 10 + fireRate);
        Save::DeleteAll();
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("PlaneUpgrade_damage", damage);
        game.Set("PlaneUpgrade_firerate", fireRate);
        game.Launch();
        EXPECT_EQ(Save::GetInt("PlaneUpgrade_firerate"), expectedFireRate);
        EXPECT_EQ(Save::GetInt("PlaneUpgrade_income"), expectedIncome);
        // Puts the fire rate back to 0, which would start the spreading again if only the levels
        // were looked at.
        game.Set("PlaneUpgrade_firerate", 0);
        game.Restart();
        EXPECT_EQ(Save::GetInt("PlaneUpgrade_firerate"), 0);
        game.Quit();
    }
}
