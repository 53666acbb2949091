/*
 * Checks the page of level rewards against the list in the save: its order on screen, its claim
 * states, the payment and the authored list used as a fallback. Store writes a list before the
 * launch, the page is then opened and claimed from, and the save is read back to see what was
 * kept.
 */
#include "progression/menu_rewards/reward_page.h"
#include "core/economy/economy_manager.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

class RewardPageTest : public GameTest {
protected:
    void SetUp() override { game.Set("FirstChapterAutoEntry", 1); }

    static void Store(const std::vector<MainMenuReward>& rewards) {
        Save::SetString(RewardPage::kSaveKey, MainMenuRewardData{rewards}.ToJson());
    }
    static bool MarkShown() { return RewardPage::Instance()->exclamationTransform->ActiveSelf(); }
};

TEST_F(RewardPageTest, TheStoredListIsShownInItsOrderAndPaysEachRewardOnce) {
    game.Set("LevelIndex", 4);
    // The levels count from 0 and are shown from 1, so 2 reads as "Level 3". With the level index
    // at 4, the reward for 2 can be claimed and the one for 6 cannot.
    Store({{.rewardNeedLevel = 6, .rewardAmount = 70},
           {.rewardNeedLevel = 2, .rewardAmount = 20},
           {.rewardNeedLevel = 3, .rewardAmount = 30, .isClaimed = true}});
    game.Launch();
    EXPECT_TRUE(MarkShown());
    game.Tap("LevelRewards");
    game.Step(0.5f);

    // Unclaimed first, each by its level; a text comes from the reward's place in the stored list.
    const std::vector<Ref<RewardElement>> shown = Scenes::FindAll<RewardElement>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->unlockLevelText->text, "Level 3");
    EXPECT_EQ(shown[0]->descriptionText->text, "Five levels behind you");  // Reward_2
    EXPECT_TRUE(shown[0]->claimButton->Object().ActiveSelf());
    EXPECT_EQ(shown[1]->unlockLevelText->text, "Level 7");
    EXPECT_TRUE(shown[1]->notAvaibleClaimButton->Object().ActiveSelf());
    EXPECT_TRUE(shown[2]->claimDoneTransform->ActiveSelf());

    game.Tap("Claim");
    game.Step(3);
    EXPECT_EQ(EconomyManager::Instance()->GetItem(ItemType::Coin).Amount(), 20);
    // The reward for level 6 is still unclaimed but out of reach, so it does not keep the mark up.
    EXPECT_FALSE(MarkShown());
    game.Restart();
    auto stored = MainMenuRewardData::FromJson(Save::GetString(RewardPage::kSaveKey));
    ASSERT_TRUE(stored);
    // Index 1 is the reward's place as stored; the sorting on screen leaves the saved order alone.
    EXPECT_TRUE(stored->mainMenuRewards.at(1).isClaimed);
    EXPECT_FALSE(MarkShown());
}

TEST_F(RewardPageTest, TheAuthoredListIsStoredAtTheFirstStartAndTakesThePlaceOfADamagedOne) {
    // The empty entry stands for a save without the key, as nothing is set for it; the other is
    // JSON cut off in the middle.
    for (const char* stored : {"", "{\"mainMenuRewards\": [{\"rewardNeedLevel\": 1"}) {
        SCOPED_TRACE(stored);
        if (*stored) game.Set(RewardPage::kSaveKey, stored);
        game.Launch();
        auto data = MainMenuRewardData::FromJson(Save::GetString(RewardPage::kSaveKey));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->mainMenuRewards.size(), RewardPage::Instance()->mainMenuRewards.size());
        // The exact text pins the field names and their order in the save.
        EXPECT_EQ(Json::Parse(Save::GetString(RewardPage::kSaveKey), "save")["mainMenuRewards"].Items().at(0).Dump(),
                  R"({"rewardNeedLevel":2,"rewardAmount":150,"rewardItemType":0,"isClaimed":false,)"
                  R"("description":"Reach level 3","rewardId":1})");
        game.Quit();
    }
}
