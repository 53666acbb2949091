/*
 * Covers the way from reward tables to paid rewards: parsing the text, splitting a level's gems
 * between its end and its stages, paying stages once, and showing cards in a panel. The first
 * tests call the parsing and splitting functions on small inputs. The others open the menu at a
 * level and use the running manager and its own table.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/text.h"
#include "loadout/drones/drone_manager.h"
#include "progression/cards/card_information_frame.h"
#include "progression/cards/card_information_panel.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "progression/rewards/reward_table.h"
#include "support/campaign_run_test.h"

namespace {

using testing::ElementsAre;

TEST(RewardTable, RepeatsTheLastGemsAndReadsCardsByColumnName) {
    auto drones = [](int level) { return level == 4 ? CardRewards{{"drone", 2}} : CardRewards(); };
    // The text holds a padded header, an unknown column, a blank line, a level that is no number
    // and a last line without a second field; the last three give no row.
    const std::vector<LevelReward> rows = ParseRewardTable(
        "Level, Given Gem ,A_Ghost,M_3,Note,D_All\r\n0,10,2,0,9,\n1,\n\n2,0\n3,1x\nx,5\n 4 ,7,,1,,\n5", drones);

    std::vector<int> gems;
    for (const LevelReward& row : rows) gems.push_back(row.gemAmount);
    // Levels 1, 2 and 3 have an empty, a zero and an unreadable gem cell, so each repeats the 10
    // of level 0.
    ASSERT_THAT(gems, ElementsAre(10, 10, 10, 10, 7));
    // A zero or empty cell gives no card. Level 4 gets drone cards though its D_All cell is empty:
    // the column alone asks for them.
    EXPECT_EQ(rows[0].cardRewardInformations, (CardRewards{{"Ghost_collectedcard", 2}}));
    EXPECT_EQ(rows[4].cardRewardInformations, (CardRewards{{"Module_3_cardCount", 1}, {"drone", 2}}));
}

TEST(RewardTable, DroneCardsGoByTheLevelsSinceThePurchase) {
    const std::vector<int> table = ParseDroneCardTable("Levels,Cards\n1,4\n3,9\n3,6\n0,7\n");
    // Below zero nothing is paid, and 0 counts as 1. The gap at 2 pays nothing, the later row for
    // 3 wins, and 50 uses the last row.
    for (auto [difference, cards] : {std::pair(-1, 0), {0, 4}, {1, 4}, {2, 0}, {3, 6}, {50, 6}})
        EXPECT_EQ(GetDroneCardRewardAmount(table, difference), cards) << difference;
}

TEST(RewardSplit, GivesTheRemainderToTheEndAndThenToTheFirstStages) {
    const struct {
        int level, gems;
        std::vector<int> parts;
    } cases[] = {{0, 40, {20, 20}}, {1, 10, {4, 3, 3}}, {5, 10, {3, 3, 2, 2}}, {5, 2, {1, 1}}, {5, 1, {1}}};
    // Level 5 has an end and three stages: 10 gems give 2 each with 2 over, one for the end and
    // one for the first stage. Stages left with nothing are dropped, so 1 gem makes a single part.
    for (const auto& each : cases) {
        const SplitLevelReward split = SplitReward({each.level, {}, each.gems});
        std::vector<int> parts{split.eolReward.gemAmount};
        for (const LevelReward& stage : split.progressRewards) parts.push_back(stage.gemAmount);
        EXPECT_EQ(parts, each.parts);
    }
}

class LevelRewardsTest : public CampaignRunTest {
protected:
    static LevelRewardLoaderManager& Rewards() { return *LevelRewardLoaderManager::Instance(); }
};

TEST_F(LevelRewardsTest, EveryLevelPaysGemsAtEachStageAndOnlyCardsThatExist) {
    OpenMenuAt(0);
    // Each "D_" column grants the drones' cards once more.
    const std::string& table = Rewards().defaultCardGemEconomyCSV.value();
    std::istringstream header(table.substr(0, table.find('\n')));
    int droneColumns = 0;
    for (std::string column; std::getline(header, column, ',');) droneColumns += column.starts_with("D_");
    EXPECT_EQ(droneColumns, 1);

    for (int level = 0; level < 130; ++level) {
        const LevelReward row = Rewards().GetTotalProgressRewards(level);
        EXPECT_EQ(row.level, level);
        EXPECT_GT(row.gemAmount, 5);
        for (const auto& card : row.cardRewardInformations) EXPECT_TRUE(FindFeature(card.key)) << card.key;
    }
}

TEST_F(LevelRewardsTest, AStageIsPaidOnce) {
    OpenMenuAt(1);
    // The second pass reports the same stage again; nothing is due and the totals stay at 8 gems
    // and 1 card.
    for (int run = 0; run < 2; ++run) {
        Rewards().ProgressStage(1, 0);
        EXPECT_EQ(Rewards().CalculateGemProgressionRewardsInLevel(1), run == 0 ? 8 : 0);
        Rewards().GiveProgressRewards(1);
        EXPECT_EQ(Gems().Amount(), 8);
        EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 1);
    }
}

TEST_F(LevelRewardsTest, ALevelBeyondTheTableBorrowsALateRowEvenWithADamagedSave) {
    // The saved row index is far outside the table and must not be used as it stands.
    game.Set("RandomLevelRewardIndex", 9999);
    OpenMenuAt(500);
    EXPECT_GE(Rewards().GetEOLRewards(500).level, 64);
}

TEST_F(LevelRewardsTest, TheCardPanelSortsByKindAndClearsEveryTileOnClosing) {
    OpenMenuAt(0);
    CardInformationPanel& panel = *CardInformationPanel::Instance();
    panel.Initiliaze({{"Drone_0_CardCount", 1}, {"nobody", 2}, {"Ghost_collectedcard", 3}, {"Module_0_cardCount", 99}});
    panel.Initiliaze({{"Module_1_cardCount", 4}});
    game.Step(1);

    std::vector<std::string> tiles;
    for (const auto& tile : Scenes::FindAll<CardInformationFrame>())
        tiles.push_back(tile->cardAmountCont->text + (tile->upgradeTransform->ActiveSelf() ? " up" : ""));
    // Sorting happens within one call: module, ghost, drone. The second call adds its module
    // behind them, and the unknown key gets no tile.
    EXPECT_THAT(tiles, ElementsAre("+99 up", "+3", "+1", "+4"));

    game.Tap("OK");
    game.Step(1);
    EXPECT_EQ(panel.contentParent->ChildCount(), 0);
}

}  // namespace
