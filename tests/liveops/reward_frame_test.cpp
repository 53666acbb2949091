/*
 * Checks how daily free rewards are read from text and how one frame shows them. The first test
 * needs no scene; the second takes a single frame in the menu through Init, Unlock, Claim and Init
 * again, stepping the game between the changes.
 */
#include "content/liveops/reward_frame.h"

#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/campaign_run_test.h"

namespace {

TEST(RewardRow, KeepsItsStoredFormAndSurvivesDamage) {
    const std::string text = R"({"dailyFreeRewardDatas":[)"
                             R"({"isClaimed":true,"itemType":2,"amount":1.5,"cardKeys":["a"],"cardAmounts":[3]}]})";
    EXPECT_EQ(DailyFreeRewardSerialized::FromText(text).ToText(), text);

    EXPECT_TRUE(DailyFreeRewardSerialized::FromText("{oops").dailyFreeRewardDatas.empty());
    const auto damaged = DailyFreeRewardSerialized::FromText(
        R"({"dailyFreeRewardDatas":[{"itemType":77,"cardKeys":["a","b"],"cardAmounts":[3]}]})");
    // The key "b" has no amount beside it and is dropped, and the unknown item type 77 does not
    // keep the row from being read as cards.
    EXPECT_EQ(damaged.dailyFreeRewardDatas.at(0), DailyFreeRewardData::Of({{"a", 3}}));
}

using RewardFrameTest = CampaignRunTest;

TEST_F(RewardFrameTest, GoesFromLockedToTakenAndCanBeUsedAgain) {
    OpenMenuAt(0);
    DailyFreeRewardFrame& frame = *RewardFrame(*UIManager::Instance()->menuPanel, "Slot");
    frame.Init(DailyFreeRewardData::Of({{"Module_0_cardCount", 3}, {"Module_1_cardCount", 4}}), false);
    // A card reward shows the sum of its cards: 3 + 4.
    EXPECT_EQ(frame.amountText->text, "7");
    EXPECT_TRUE(game.CanTap("Slot/CardInfo"));

    frame.Unlock();
    game.Step(0.1f);
    frame.Claim();
    game.Step(0.5f);
    EXPECT_TRUE(frame.claimImage->IsLive() && frame.blackTransform->IsLive());
    EXPECT_FALSE(frame.lockImageTransform->IsLive() || game.CanTap("Slot/CardInfo"));

    // The frame was claimed, so this second Init also has to bring the lock back at full alpha.
    frame.Init(DailyFreeRewardData::Of(ItemType::Gem, 1500), false);
    EXPECT_EQ(frame.amountText->text, "1500");
    EXPECT_EQ(frame.icon->sprite, Sprite("currency/gem"));
    EXPECT_TRUE(frame.lockImageTransform->IsLive());
    EXPECT_EQ(frame.lockImageTransform->color.a, 1);
}

}  // namespace
