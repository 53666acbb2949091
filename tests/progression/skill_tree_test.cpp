/*
 * Tests the skill tree as data, as a source of stats and as a page. Buying a node's level costs
 * boss cells, opens the nodes behind it and changes the stats once they are read from the tree
 * again. The tests set cells and levels directly or through the save, buy through the manager or
 * the page's button, and check the nodes, the wallet and the stats. Two plain tests cover the
 * tidying of description text and the scroll position.
 */
#include "core/economy/economy_manager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "plane/plane_fixture.h"
#include "progression/customization/unlockable_item_data.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/branch_skill_tree_panel_controller.h"
#include "progression/tree/item_node_data.h"

class SkillTreeTest : public PlaneFixture {
protected:
    static BranchSkillTreeManager& Tree() { return *BranchSkillTreeManager::Instance(); }
    static Item& Cells() { return EconomyManager::Instance()->GetItem(ItemType::BossCell); }
    static SkillNodeData& Node(std::string_view id) {
        // The search compares the Id behind each pointer, and the id must exist, because the
        // result is followed without a check.
        return **std::ranges::find(Tree().skillNodes, id, &SkillNodeData::Id);
    }
};

TEST_F(SkillTreeTest, ABoughtLevelOpensTheNextNodesAndStrengthensTheNextRun) {
    game.Launch();
    Cells().SetAmount(5);
    EXPECT_EQ(Node("Damage_1").Status(), NodeStatus::Unlocked);
    EXPECT_EQ(Node("Coins_1").Status(), NodeStatus::Locked);
    for (const char* id : {"Damage_1", "Damage_1", "Coins_1"}) Tree().Purchase(Node(id));
    // Damage_1 costs 1 and then 2 cells and Coins_1 costs 1, so 4 of the 5 are spent.
    EXPECT_EQ(Cells().Amount(), 1);
    EXPECT_TRUE(Node("FireRate_1").IsUnlocked());
    EXPECT_TRUE(Tree().unlockItemNodes.front()->IsUnlocked());
    EXPECT_FALSE(Node("BulletSpeed_1").IsUnlocked());
    EXPECT_EQ(Node("Damage_1").GetDescription(2),
              "<color=green>+8%</color> " + Stat::GetStatName(StatType::DAMAGE) + " <br>");

    // Round base values make the shares easy to see: 8% on 10 gives 10.8 and 2% on 2 gives 2.04.
    Stats().BaseValue(StatType::DAMAGE) = 10;
    Stats().BaseValue(StatType::COINMULTIPLIER) = 2;
    Stats().GetStatsFromBranchSkillTree();
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::DAMAGE), 10.8f);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::COINMULTIPLIER), 2.04f);

    game.Quit();
    // The run starts after a quit, so its multiplier comes from the saved levels and not from the
    // base values set above.
    StartRun();
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::COINMULTIPLIER), 1.04f);
}

TEST_F(SkillTreeTest, MissingBossCellsAreMadeUpFromTheThirdLevelOn) {
    game.Launch();
    game.Restart();
    EXPECT_EQ(Cells().Amount(), 0);

    Cells().SetAmount(2);
    // Two levels of this node stand for 1 + 2 = 3 spent cells. With the 2 held, 5 of the 12 due
    // are accounted for, so the first restart adds 7 and the second none.
    Node("Damage_1").SetCurrentLevel(2);
    game.Set("LevelIndex", 5);
    for (int launch = 0; launch < 2; ++launch) {
        game.Restart();
        EXPECT_EQ(Cells().Amount(), 12 - 3);
    }
}

TEST_F(SkillTreeTest, DamagedLevelsAreClamped) {
    game.Set("BranchSkillTree_Damage_1_level", 99);
    game.Set("BranchSkillTree_Coins_1_level", -4);
    StartRun();
    EXPECT_EQ(Node("Damage_1").Status(), NodeStatus::Maxed);
    // The 99 becomes the node's top level of 3 and the -4 becomes 0, which makes 3 bought levels
    // in all.
    EXPECT_EQ(Tree().BoughtLevelCount(), 3);
    EXPECT_THROW(Node("Damage_1").Upgrade(), std::out_of_range);
}

// A stat name from a translation may bring colours and loose closing tags of its own.
TEST(SkillNodeDescription, MendsLooseClosingTagsAndTurnsHexColoursGreen) {
    // Spaces inside a closing tag and blanks before it go, while the space after it stays. A hex
    // colour needs six digits to be replaced, so the one with five is left alone, as is a named
    // colour.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<color=green>+8%</color> Damage <br>", "<color=green>+8%</color> Damage <br>"},
        {"<color=green>+8%</ color> Damage <br>", "<color=green>+8%</color> Damage <br>"},
        {"<color=#FF00aa>Fire  </ color > rate", "<color=#2ecc1e>Fire</color> rate"},
        {"<color=#123456>a< /color> <color=#abcdef>b \t</color>", "<color=#2ecc1e>a</color> <color=#2ecc1e>b</color>"},
        {"<color=#12345>short</color>", "<color=#12345>short</color>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TidyStatColours(text), expected) << text;
}

TEST_F(SkillTreeTest, TheWholeTreeCanBeBoughtAndDrawnAndLeavesEveryRechargeAboveZero) {
    game.Launch();
    auto expectLine = [](const auto& from, const auto& to) {
        EXPECT_EQ(to->localPosition.y, from->localPosition.y + 1);
    };
    // The list must hold a node after those that unlock it, since each is expected to be open when
    // its turn comes. The buying loop ends only because every purchase raises the level.
    for (const auto& node : Tree().skillNodes) {
        SCOPED_TRACE(node->Id);
        ASSERT_TRUE(node->IsUnlocked());
        while (!node->IsMaxed()) Tree().Purchase(*node);
        // A node leads to skill nodes or to item nodes, not to both, and whatever follows sits
        // exactly one row higher.
        EXPECT_TRUE(node->nextNodeDatas.empty() || node->nextItemNodes.empty());
        for (const auto& next : node->nextNodeDatas) expectLine(node, next);
        for (const auto& next : node->nextItemNodes) expectLine(node, next);
    }
    for (const auto& node : Tree().unlockItemNodes) {
        EXPECT_TRUE(node->IsUnlocked());
        for (const auto& next : node->nextSkillNodes) expectLine(node, next);
    }

    Stats().GetStatsFromBranchSkillTree();
    for (StatType type : {StatType::ULTIMATERECHARGESPEED, StatType::ABILITYRECHARGESPEED, StatType::DRONEFIRERATE}) {
        // Recharge values shrink as levels are bought; the full tree must bring them under 0.5
        // without reaching zero.
        EXPECT_GT(Stats().GetStat(type), 0);
        EXPECT_LT(Stats().GetStat(type), 0.5f);
    }
}

TEST_F(SkillTreeTest, TheCellsShowOnTheTreePageOnly) {
    game.Launch();
    for (auto [page, shown] : {std::pair{"SkillTree", true}, {"Fight", false}}) {
        game.Tap(page);
        game.Step(0.5f);
        if (shown) {
            EXPECT_EQ(game.TextAt("BossCellCounter"), "0");
        } else {
            // Reading a text that is not on screen throws, which is how its absence is checked.
            EXPECT_THROW(game.TextAt("BossCellCounter"), DriverError);
        }
    }
}

TEST_F(SkillTreeTest, ThePageSellsALevelOpensWhatFollowsAndWinsTheLookBehindIt) {
    game.Launch();
    Cells().SetAmount(3);
    game.Tap("SkillTree");
    game.Step(0.5f);
    EXPECT_EQ(game.TextAt("SelectedNode/Name"), Stat::GetStatName(StatType::DAMAGE));
    game.Tap("UpgradeNode");
    game.Step(1);
    EXPECT_EQ(game.TextAt("Damage_1/Face/LevelTag/Level"), "1/3");
    // The button now shows the price of the second level.
    EXPECT_EQ(game.TextAt("UpgradeNode"), "2");

    game.Tap("Coins_1");
    game.Tap("UpgradeNode");
    EXPECT_EQ(Cells().Amount(), 1);
    game.Step(0.3f);
    // The look is won with a delay: it is still unclaimed after 0.3 seconds and claimed a second
    // later. Winning it opens the next node but does not put the look on.
    EXPECT_FALSE(Tree().unlockItemNodes.front()->IsClaimed());
    game.Step(1);
    const ItemNodeData& colours = *Tree().unlockItemNodes.front();
    EXPECT_TRUE(colours.IsClaimed());
    EXPECT_TRUE(Node("Experience_1").IsUnlocked());
    EXPECT_FALSE(colours.unlockableItemData->IsSelected());

    // Only a look that has been won can be put on.
    game.Tap("color_toxic");
    EXPECT_FALSE(Tree().unlockItemNodes.at(3)->unlockableItemData->IsSelected());
    game.Tap("color_solar");
    EXPECT_TRUE(colours.unlockableItemData->IsSelected());

    // Too few cells: the price is red and cannot be tapped.
    game.Tap("Damage_1");
    EXPECT_EQ(game.TextAt("UpgradeNode"), "2");
    EXPECT_FALSE(game.CanTap("UpgradeNode"));
}

TEST(SkillTreePanel, CentresTheSelectedNodeAndStopsAtTheEnds) {
    const struct {
        float y;
        float expected;
    } cases[] = {{-100, 1}, {-2000, 1 - (80 - -2000 - 500) / 4000.0f}, {-4900, 0}};
    for (const auto& [y, expected] : cases) {
        EXPECT_FLOAT_EQ(BranchSkillTreePanelController::CentringPosition(5000, 1000, y, 160), expected) << y;
    }
}

TEST_F(SkillTreeTest, TheTreeIsBigAndEachNodeHasAtMostFourLevels) {
    game.Launch();
    EXPECT_GE(Tree().skillNodes.size() + Tree().unlockItemNodes.size(), 40u);
    EXPECT_EQ(Tree().statIcons.size(), static_cast<size_t>(kStatTypeCount));
    for (const auto& node : Tree().skillNodes) {
        SCOPED_TRACE(node->Id);
        EXPECT_LE(node->stats.size(), 4u);
        // The first stats entry is the unbought level with value 0 and has no price, so a node
        // with four entries has three levels to buy.
        EXPECT_EQ(node->costPerLevels.size() + 1, node->stats.size());
        EXPECT_EQ(node->stats.at(0).value, 0);
    }
    const auto& page = *Scenes::Find<BranchSkillTreePanelController>(Include::Inactive);
    // The content must be over twice as tall as the view, so the page really has to scroll.
    EXPECT_GT(page.content->Size().y, 2 * page.scrollRect->Viewport().Size().y);
}
