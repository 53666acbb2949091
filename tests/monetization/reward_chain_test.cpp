/*
 * Checks an endless chain of reward frames, first as plain rules and then in a running menu. The
 * rule tests pass one save record through repeated calls, since the position in the chain lives in
 * that record. The fixture tests claim frames through the controller and compare what it shows
 * with the record, the stored text and the player's items. A claim changes the record at once
 * while its animation runs on, so several tests look at the chain, or disturb it, before the move
 * is over.
 */
#include <gmock/gmock.h>

#include "core/economy/item.h"
#include "core/startup/network_time.h"
#include "drive/bot/bot.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "monetization/store/chain/endless_reward_controller.h"
#include "monetization/store/chain/endless_reward_frame.h"
#include "monetization/store/countdown.h"
#include "monetization/store/iap_manager.h"
#include "shell/menu_test.h"

namespace {

using IAPProductExtensions::GetId;

std::string Kinds(const std::vector<EndlessRewardFrameData>& frames) {
    std::string kinds;
    for (const auto& frame : frames) kinds += frame.isPaid ? std::to_string(frame.tier) : "f";
    return kinds;
}

EndlessRewardData Entries(int count) {
    EndlessRewardData data;
    for (int index = 0; index < count; ++index) data.frameRewards.push_back({{{ItemType::Gem, index + 1}}});
    return data;
}

// Which entry each generated frame came from: its gem amount less one, or -1 for the 100 coins of no entry.
std::vector<int> Sources(const EndlessRewardData& data, int frames) {
    // One record serves the whole loop because each call moves it on; a new one for each frame
    // would give entry 0 every time.
    EndlessRewardSaveData record;
    std::vector<int> sources;
    for (int index = 0; index < frames; ++index) {
        const EndlessReward reward = GenerateNextFrameData(record, &data, 3).endlessRewards.at(0);
        sources.push_back(reward.itemType == ItemType::Gem ? reward.amount - 1 : -1);
    }
    return sources;
}

TEST(RewardChainRules, EveryFourthFrameIsPaidWithATierThatStopsAtEight) {
    EndlessRewardSaveData record;
    std::vector<EndlessRewardFrameData> frames;
    for (int index = 0; index < 40; ++index) frames.push_back(GenerateNextFrameData(record, nullptr, 3));
    // Paid frames sit at indices 3, 7, 11 and so on. Index 31 is the eighth of them and has tier
    // 8; indices 35 and 39 are the ninth and tenth, and keep tier 8.
    EXPECT_EQ(Kinds({frames.begin(), frames.begin() + 8}), "fff1fff2");
    EXPECT_EQ(frames.at(31).tier, 8);
    EXPECT_EQ(frames.at(35).tier, 8);
    EXPECT_EQ(frames.at(39).tier, 8);
    EXPECT_EQ(frames.at(0).endlessRewards.at(0).amount, 100);  // no data: coins
}

TEST(RewardChainRules, AfterItsEntriesTheChainRepeatsTheLastFour) {
    EXPECT_THAT(Sources(Entries(10), 16), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6, 7));
    // The repeated stretch is four long even when the list is shorter: two entries fill frames 0
    // and 1, coins stand in for 2 and 3, and frame 4 is entry 0 again.
    EXPECT_THAT(Sources(Entries(2), 6), testing::ElementsAre(0, 1, -1, -1, 0, 1));
}

TEST(RewardChainRules, CoinsCountInUpgradeCostsRoundedToEven) {
    // 3 times 12.5 is 37.5 and becomes 38; 2 times 7.3 is 14.6 and becomes 15. Gems are not
    // scaled, so 3 stays 3.
    EXPECT_EQ(ScaledAmount({ItemType::Coin, 3}, 12.5f), 38);
    EXPECT_EQ(ScaledAmount({ItemType::Coin, 2}, 7.3f), 15);
    EXPECT_EQ(ScaledAmount({ItemType::Coin, 0}, 12.5f), 0);
    EXPECT_EQ(ScaledAmount({ItemType::Gem, 3}, 12.5f), 3);
    EXPECT_EQ(CountdownText(TimeSpan::FromHours(30.5)), "1d 6h");
    EXPECT_EQ(CountdownText(TimeSpan::FromMinutes(75)), "1h 15m");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(250)), "4m 10s");
}

TEST(RewardChainRules, TheRecordReadsBackAndABrokenOneIsRefused) {
    EndlessRewardSaveData record{.totalClaimedCount = 2, .cycleEndTimeBinary = 1234567890123};
    EndlessRewardData data{{{{{ItemType::Coin, 0, {"Module_1_cardCount"}, {5, 5}}}}}};
    // With a last argument of 0, where the other tests pass 3, the first frame already comes out
    // paid, so the record has a paid frame with cards to write out.
    record.frameStates.push_back(GenerateNextFrameData(record, &data, 0));
    const EndlessRewardSaveData back = EndlessRewardSaveData::FromText(record.ToText());
    EXPECT_EQ(back.ToText(), record.ToText());
    EXPECT_TRUE(back.frameStates.at(0).isPaid);
    EXPECT_THAT(back.frameStates.at(0).endlessRewards.at(0).cardAmounts, testing::ElementsAre(5, 5));
    EXPECT_THROW(EndlessRewardSaveData::FromText("{\"frameStates\": [tru"), std::invalid_argument);
}

// Runs the chain inside a menu. The accessors look up their singletons at each call, so a test
// holds no reference across a Kill or a scene reload.
class RewardChainTest : public MenuTest {
protected:
    static EndlessRewardController& Chain() { return *EndlessRewardController::Instance(); }
    static int Amount(ItemType type) { return TruncateToInt(Item(type).Amount()); }
    static DateTime Now() { return NetworkTime::Instance()->DateTimeNow(); }

    void Open() {
        game.SetRemote("EndlessRewardEnabled", Json::Object({{"isEnabled", true}}));
        OpenMenu(3);
        game.Tap("RewardChainButton");
        game.Step(0.5f);
    }

    // Leaves out the wait that ClaimTop adds, so a test can look at the chain in mid-move.
    void TapClaim() { game.TapControl(Chain().ActiveFrames().at(0)->claimButton); }

    void ClaimTop() {
        TapClaim();
        game.Step(3);  // the chain moves up and the pickups land
    }
};

TEST_F(RewardChainTest, TakingAFrameGrantsItOnceAndBringsUpTheNext) {
    Open();
    EXPECT_EQ(Kinds(Chain().Record().frameStates), "fff");
    EXPECT_TRUE(Chain().IsCycleActive());
    EXPECT_NEAR((Chain().CycleEndTime() - Now()).TotalHours(), 48, 0.01);
    // A moment of the 48 hours has already passed and the text drops the minutes, so it shows 47
    // hours and not 2 days.
    EXPECT_TRUE(game.Shows("Ends in: 1d 23h"));

    const int coins = Amount(ItemType::Coin);
    TapClaim();
    // Taken, replaced and stored in the same frame, before any animation: a quit now cannot offer it again.
    EXPECT_EQ(Chain().TotalClaimedCount(), 1);
    EXPECT_EQ(Kinds(EndlessRewardSaveData::FromText(Save::GetString("EndlessReward_SaveData")).frameStates), "ff1");
    Chain().OnFreeRewardClaimed(*Chain().ActiveFrames().at(1));  // ignored while the chain moves
    game.Step(3);                                                // the pickups land
    EXPECT_GT(Amount(ItemType::Coin), coins);
    EXPECT_EQ(Chain().TotalClaimedCount(), 1);
    ASSERT_EQ(Count(Chain().ActiveFrames()), 3);
    EXPECT_FALSE(Chain().ActiveFrames().at(0)->IsLocked());
    EXPECT_TRUE(Chain().ActiveFrames().at(1)->IsLocked());

    game.Kill();
    Open();
    EXPECT_EQ(Chain().TotalClaimedCount(), 1);
    EXPECT_EQ(Kinds(Chain().Record().frameStates), "ff1");
}

TEST_F(RewardChainTest, APaidFrameIsTakenOnceForEachTierPurchaseWheneverItCompletes) {
    Open();
    ClaimTop();
    ClaimTop();
    const int gems = Amount(ItemType::Gem);

    // Completed while the chain still moves: kept as a credit, and spent once the paid frame is on top.
    TapClaim();
    // The waiting frame is tier 1 and the product is tier 5. A credit is not tied to a tier, so it
    // still takes the frame.
    IAPManager::Instance()->Purchase(GetId(IAPProduct::EndlessRewardTier5));
    game.StepFrames(2);
    EXPECT_TRUE(Chain().IsAnimating());
    EXPECT_EQ(Chain().PaidCredits(), 1);
    game.Step(5);  // the pickups land
    EXPECT_EQ(Chain().PaidCredits(), 0);
    EXPECT_EQ(Chain().TotalClaimedCount(), 4);
    EXPECT_EQ(Amount(ItemType::Gem), gems + 150);  // the fourth entry's gems

    // A tier purchase with no paid frame on top waits for one.
    IAPManager::Instance()->Purchase(GetId(IAPProduct::EndlessRewardTier2));
    game.Step(1);
    EXPECT_EQ(Chain().PaidCredits(), 1);
    EXPECT_EQ(Chain().TotalClaimedCount(), 4);
    IAPManager::Instance()->Purchase(GetId(IAPProduct::Gems120));
    game.Step(1);
    EXPECT_EQ(Chain().PaidCredits(), 1);
}

TEST_F(RewardChainTest, ATierPurchaseInAMenuWhereTheChainWasNeverOpenedTakesThePaidFrame) {
    Open();
    for (int frame = 0; frame < 3; ++frame) ClaimTop();
    ASSERT_TRUE(Chain().Record().frameStates.at(0).isPaid);
    Scenes::Reload();  // back from a run: the chain's panel has not been opened in this menu
    game.Step(0.5f);
    CloseMenuOffers();
    const int gems = Amount(ItemType::Gem);

    // Three claims left the record as "1ff". The purchase has to take the paid frame from there
    // without an open panel, which moves the record on to "fff" and the count to 4.
    IAPManager::Instance()->Purchase(GetId(IAPProduct::EndlessRewardTier1));
    game.Step(3);
    EXPECT_EQ(Chain().PaidCredits(), 0);
    EXPECT_EQ(Chain().TotalClaimedCount(), 4);
    EXPECT_EQ(Amount(ItemType::Gem), gems + 150);
    EXPECT_EQ(Kinds(Chain().Record().frameStates), "fff");

    game.Tap("CardPanel/Window/Body/OK");  // the frame's cards
    game.Step(0.5f);
    game.Tap("RewardChainButton");
    game.Step(0.5f);
    ASSERT_EQ(Count(Chain().ActiveFrames()), 3);
    EXPECT_FALSE(Chain().ActiveFrames().at(0)->IsPaid());
    EXPECT_FALSE(Chain().ActiveFrames().at(0)->IsLocked());
}

TEST_F(RewardChainTest, ReopeningOrACycleEndDuringTheMoveLeavesASoundChain) {
    Open();
    TapClaim();
    game.StepFrames(5);
    // Five frames must be too few for the move to finish; otherwise the reopening below would no
    // longer interrupt anything.
    ASSERT_TRUE(Chain().IsAnimating());
    Chain().ClosePanel();
    Chain().OpenPanel();  // rebuilt from the record at once
    EXPECT_FALSE(Chain().IsAnimating());
    game.Step(2);
    ASSERT_EQ(Count(Chain().ActiveFrames()), 3);
    EXPECT_FALSE(Chain().ActiveFrames().at(0)->IsLocked());
    EXPECT_FALSE(Chain().ActiveFrames().at(0)->IsClaimed());
    EXPECT_TRUE(Chain().ActiveFrames().at(1)->IsLocked());
    EXPECT_EQ(Chain().TotalClaimedCount(), 1);

    TapClaim();
    game.StepFrames(5);
    ASSERT_TRUE(Chain().IsAnimating());
    game.clock.Advance(TimeSpan::FromHours(49));
    game.Step(2);  // the timer ends the cycle in the middle of the move
    EXPECT_FALSE(Chain().IsAnimating());
    EXPECT_EQ(Chain().TotalClaimedCount(), 0);
    // When the cycle ends during a move, the panel is left without frames, and the next opening
    // builds the three of the new cycle.
    EXPECT_TRUE(Chain().ActiveFrames().empty());
    game.Tap("RewardChain/Window/Close");
    game.Step(0.5f);
    game.Tap("RewardChainButton");
    game.Step(0.5f);
    EXPECT_EQ(Count(Chain().ActiveFrames()), 3);
    EXPECT_EQ(Kinds(Chain().Record().frameStates), "fff");
}

TEST_F(RewardChainTest, TheChainStartsOverWhenItsCycleEndsOnTheTrustedClock) {
    Open();
    ClaimTop();
    // 47.9 hours plus the few seconds of stepping is still within the cycle; the 0.2 added below
    // makes 48.1 and ends it.
    game.clock.Advance(TimeSpan::FromHours(47.9));
    game.Step(1.5f);
    EXPECT_EQ(Chain().TotalClaimedCount(), 1);

    game.clock.Advance(TimeSpan::FromHours(0.2));
    game.Step(1.5f);
    EXPECT_EQ(Chain().TotalClaimedCount(), 0);
    EXPECT_EQ(Kinds(Chain().Record().frameStates), "fff");
    EXPECT_NEAR((Chain().CycleEndTime() - Now()).TotalHours(), 48, 0.1);
}

TEST_F(RewardChainTest, TheBotTakesTheFreeFramesAndStopsAtThePaidOne) {
    Open();
    game.Tap("RewardChain/Window/Close");
    game.Step(0.5f);
    Bot(game).DoChores();
    EXPECT_EQ(Chain().TotalClaimedCount(), 3);
    EXPECT_TRUE(Chain().Record().frameStates.at(0).isPaid);
    EXPECT_EQ(Chain().PaidCredits(), 0);
}

TEST_F(RewardChainTest, ADamagedRecordStartsANewCycleAndTheSwitchOffHidesTheChain) {
    // The text breaks off after a claimed count of 5, so a count of 0 shows that nothing was taken
    // over from the readable part.
    game.Set("EndlessReward_SaveData", std::string_view("{\"totalClaimedCount\": 5, \"frameSt"));
    Open();
    EXPECT_EQ(Chain().TotalClaimedCount(), 0);
    EXPECT_EQ(Count(Chain().ActiveFrames()), 3);

    game.SetRemote("EndlessRewardEnabled", Json::Object({{"isEnabled", false}}));
    // Deleted before the restart so that the last check can tell whether a switched-off chain
    // writes a record of its own.
    Save::Delete("EndlessReward_SaveData");
    game.Restart();
    game.Step(2);
    EXPECT_FALSE(game.CanTap("RewardChainButton"));
    EXPECT_FALSE(Save::Has("EndlessReward_SaveData"));
}

}  // namespace
