/*
 * Plays the daily shop through its buttons and checks what the save holds afterwards: the free
 * reward row, the login calendar, the daily chest, the card offers and the space vault. Most tests
 * write saved values first, open the shop, act, then kill and relaunch the game, so that only what
 * was stored at once can pass. Two clocks matter: time passed between runs moves the true clock,
 * while a device offset moves only the device's, and the features differ in which of them they
 * follow.
 */
#include "core/economy/economy_manager.h"
#include "core/economy/item.h"
#include "core/startup/network_time.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "liveops/daily/daily_chest.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/daily/daily_offer_panel.h"
#include "liveops/daily/daily_reward_system.h"
#include "liveops/season/season_task_kinds.h"
#include "liveops/season/season_task_manager.h"
#include "liveops/space_vault/space_vault_system.h"
#include "monetization/store/iap_manager.h"
#include "shell/menu_test.h"

namespace {

class DailyTest : public MenuTest {
protected:
    static float Gems() { return Item(ItemType::Gem).Amount(); }
    static const std::vector<DailyFreeRewardData>& FreeRow() {
        return DailyFreeRewardSystem::Instance()->currentDailyFreeRewardDatas;
    }
    // Counts the taken slots of the row as the running game holds it, so after a relaunch it tells
    // what was loaded from the save.
    static int Claimed() {
        return static_cast<int>(std::ranges::count(FreeRow(), true, &DailyFreeRewardData::isClaimed));
    }

    void OpenShop(int level = 8) {
        game.Set("DailyRewardFirstOpen", 1);  // the calendar far away
        game.Set("NextRewardTime", game.clock.TrueUtc().AddDays(30));
        OpenMenu(level);
        game.Tap("DailyButton");
        game.Step(0.5f);
    }

    // Kills the game rather than quitting it, so progress that waits for an orderly exit is lost
    // and shows up as a failure. The clock moves between the two runs, as time does while the game
    // is off.
    void Relaunch(double hoursLater = 0) {
        game.Kill();
        game.clock.Advance(TimeSpan::FromHours(hoursLater));
        game.Launch();
        game.Step(0.5f);
        CloseMenuOffers();
    }

    void RelaunchToShop(double hoursLater = 0) {
        Relaunch(hoursLater);
        game.Tap("DailyButton");
        game.Step(0.5f);
    }

    // Finds inactive objects too, such as a chest that is still below its level. A relaunch builds
    // the scene anew, so look the object up again after one instead of keeping the old reference.
    template <class T>
    static Ref<T> The() {
        return Scenes::Find<T>(Include::Inactive);
    }
};

TEST_F(DailyTest, TheFirstFreeRewardNeedsNoVideoAndEachClaimIsKeptAcrossAQuit) {
    game.services.ads.reset();  // no video anywhere
    OpenShop();
    ASSERT_EQ(Count(FreeRow()), 4);
    game.Tap("ClaimFree");
    RelaunchToShop();
    EXPECT_EQ(Claimed(), 1);
    EXPECT_FALSE(game.CanTap("ClaimFree"));  // the next one asks for a video
    EXPECT_TRUE(game.Shows("No video is ready"));

    game.services.ads = AdOutcome::Finished;
    Relaunch();
    const float before = Gems();
    // A copy, since FreeRow refers to the list of the running game, which the claim changes and
    // the relaunch replaces.
    const std::vector<DailyFreeRewardData> row = FreeRow();
    game.Tap("DailyButton");
    game.Step(0.5f);
    game.Tap("ClaimFree");
    game.StepUntil([] { return Claimed() == 2; });
    // Follows the claim with no further step, so the claim must already be stored when the row
    // counts it.
    Relaunch();
    EXPECT_EQ(Claimed(), 2);
    const DailyFreeRewardData& second = row.at(1);
    // The row is drawn at random, so the gem check applies only when the second slot holds plain
    // gems; with another prize only the claim marks are compared.
    if (second.itemType == ItemType::Gem && second.cardAmounts.empty()) {
        EXPECT_EQ(Gems() - before, second.amount);
    }
    // Compares the whole row, so a claim that redrew or reordered the other slots would fail too.
    EXPECT_EQ(FreeRow(), [&] {
        auto claimed = row;
        claimed[1].isClaimed = true;
        return claimed;
    }());
}

// Each claim of the row tells the season tasks, which count it.
TEST_F(DailyTest, EveryFreeClaimCountsForTheSeasonTasks) {
    game.Set("SessionPass_IsPremium", 1);
    game.services.ads = AdOutcome::Finished;
    OpenShop();
    using namespace SeasonPass::Tasks;
    SeasonTaskManager& board = *SeasonTaskManager::Instance();
    const auto model = MakeSeasonTask("CollectDailyRewardsTaskSO");
    // The model serves only to name the class: the pool's own entry of the same dynamic type is
    // the one wanted, with the settings it has there.
    const auto asset =
        std::ranges::find_if(board.dailyTaskPool, [&](const auto& entry) { return typeid(*entry) == typeid(*model); });
    ASSERT_NE(asset, board.dailyTaskPool.end());
    // With one entry in the pool and one task a day, the refresh can draw nothing else.
    board.dailyTaskPool = {*asset};
    board.dailyTaskCount = 1;
    board.ForceRefreshDailyTasks();
    ASSERT_EQ(Count(board.ActiveDailyTasks()), 1);
    const auto task = board.ActiveDailyTasks().at(0);
    // Well above the two claims made here, so the task cannot be completed before its count is
    // read.
    task->TargetAmount = 10;

    game.Tap("ClaimFree");  // free
    // Waits until the button accepts taps again, or the second tap would be lost.
    game.StepUntil([] { return DailyFreeRewardSystem::Instance()->claimButton->interactable; });
    game.Tap("ClaimFree");  // for a video
    game.StepUntil([] { return Claimed() == 2; });
    EXPECT_EQ(task->CurrentAmount, 2);
}

// What the save holds but cannot be read counts as missing, and never as a free deal.
TEST_F(DailyTest, UnreadableStoredValuesCountAsMissing) {
    game.SetRemote("SpaceVaultEnabled", Json::Object({{"isEnabled", true}}));
    game.Set("Gem_Amount", 1000.0f);
    OpenShop(40);
    const std::string bundleKey = The<DailyChest>()->RewardKey();
    // Each value is broken in its own way: text cut off in the middle, a word for a price, a
    // negative amount and a word for a date. They are written with the shop already open because
    // the bundle's key is asked of the chest itself; the relaunch then reads them.
    game.Set(bundleKey, "{\"cardRewardInformation\":");
    game.Set(DailyOfferPanel::SlotCostKey(DailyOfferPanel::OfferGroup::Module, 0), "free");
    game.Set(DailyOfferPanel::SlotAmountKey(DailyOfferPanel::OfferGroup::Module, 0), -3);
    game.Set(SpaceVaultSystem::ACCUMULATED_GEMS_KEY, 200);
    game.Set(SpaceVaultSystem::TIMER_ACTIVE_KEY, 1);
    game.Set(SpaceVaultSystem::TIMER_START_KEY, "yesterday");
    RelaunchToShop();

    EXPECT_FALSE(The<DailyChest>()->cachedRewards.empty());  // a fresh bundle for the same window
    EXPECT_FALSE(The<DailyChest>()->PurchasedInThisWindow());
    // The broken text must also be replaced in the save, not just passed over in memory.
    EXPECT_NE(Save::GetString(bundleKey), "{\"cardRewardInformation\":");
    const auto offer = Scenes::Find<DailyOffer>();
    ASSERT_TRUE(offer->selectedCard);
    // Price and amount fall back together to a regular deal, five cards for 150 gems, so a damaged
    // price cannot make the cards free.
    EXPECT_EQ(offer->gemCost, 150);
    EXPECT_EQ(offer->selectedCardAmount, 5);
    const auto vault = Scenes::Find<SpaceVaultSystem>();
    EXPECT_EQ(vault->AccumulatedGems(), 200);  // kept, with its offer to start again at the next opening
    EXPECT_FALSE(vault->IsTimerActive());
}

TEST_F(DailyTest, TheFreeRowIsDrawnAgainADayLaterOnTheTrustedClock) {
    OpenShop();
    game.Tap("ClaimFree");
    // The device runs three days ahead, but only 23 hours pass on the true clock, so the claimed
    // row has to stay.
    game.clock.SetDeviceOffset(TimeSpan::FromDays(3));
    Relaunch(23);
    EXPECT_EQ(Claimed(), 1);
    // This text parses, but holds one slot where a row has four. The claimed mark in it must not
    // survive either.
    game.Set(DailyFreeRewardSystem::kDataKey, "{\"dailyFreeRewardDatas\":[{\"isClaimed\":true}]}");
    Relaunch();
    EXPECT_EQ(Count(FreeRow()), 4);  // a damaged row is drawn anew
    EXPECT_EQ(Claimed(), 0);
}

// Once the row is all taken its countdown runs down to nought and stays there until the next start draws anew.
TEST_F(DailyTest, TheFreeRowsCountdownStopsAtNought) {
    std::vector<DailyFreeRewardData> row(4, DailyFreeRewardData::Of(ItemType::Gem, 10));
    for (DailyFreeRewardData& slot : row) slot.isClaimed = true;
    // A whole row, all taken, and an end 90 seconds away are stored before the first launch, so
    // the shop opens straight into the countdown.
    game.Set(DailyFreeRewardSystem::kDataKey, DailyFreeRewardSerialized{row}.ToText());
    game.Set(DailyFreeRewardSystem::key, game.clock.TrueUtc().AddSeconds(90));
    game.Set("FirstTimeFreeReward", 1);
    OpenShop();
    // Opening the shop uses up a little of the 90 seconds, which leaves one full minute; the
    // seconds are not shown yet.
    EXPECT_TRUE(game.Shows("New rewards in 0h 01m"));
    // 120 seconds run well past the end. The text must stop at zero instead of going negative, and
    // the row is not redrawn until the relaunch.
    game.Step(120.0f);
    EXPECT_TRUE(game.Shows("New rewards in 0h 00m 00s"));
    RelaunchToShop();
    EXPECT_EQ(Claimed(), 0);
}

TEST_F(DailyTest, TheLoginCalendarOpensOnceADayAndItsDayMovesWithTheClaim) {
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();  // for the first time
    game.Step(0.5f);
    CloseMenuOffers();
    game.Step(2);
    // The calendar stays shut for the whole first session, and opens in the next one although
    // hardly any time has passed.
    EXPECT_FALSE(game.Shows("Today"));
    Relaunch(0.1);  // four minutes after the first launch
    game.Step(1.5f);
    ASSERT_TRUE(game.Shows("Today"));
    const float before = Gems();
    game.TapWhenReady("DailyRewardPanel/Window/Body/Days/DayFrame/ClaimDay");
    // So short a step leaves no time for a reward animation: the day and its 30 gems must be
    // stored by the tap itself, and only once.
    game.Step(0.05f);
    Relaunch();  // a quit right after the claim
    game.Step(2);
    EXPECT_EQ(Save::GetInt("Day"), 1);
    EXPECT_EQ(Gems() - before, 30);
    EXPECT_FALSE(game.Shows("Today"));

    // The stored day counts on past a week and wraps at seven: 9 leaves 2, the third day counted
    // from zero. That frame reads \"Today\" in place of \"Day 3\", while days 2 and 7 keep their
    // names.
    game.Set("Day", 9);
    Relaunch(24);
    game.Step(1.5f);
    ASSERT_TRUE(game.Shows("Today"));
    EXPECT_TRUE(game.Shows("Day 2"));
    EXPECT_FALSE(game.Shows("Day 3"));
    EXPECT_TRUE(game.Shows("Day 7"));
}

TEST_F(DailyTest, TheDailyChestSellsItsBundleInOneStepOncePerWindow) {
    game.Set("Gem_Amount", 250.0f);
    OpenShop();
    // Copied before the purchase, to be compared with what the next run finds in the save.
    const CardRewards bundle = The<DailyChest>()->cachedRewards;
    ASSERT_FALSE(bundle.empty());
    EXPECT_EQ(TotalCards(bundle), 30);
    game.Tap("DailyChest/Offer/Buy");
    game.Step(0.1f);
    Relaunch();  // before the card panel is closed
    // The price is 100 gems, taken from 250. Price, cards and the purchased mark must all be
    // stored together, as the game is killed a tenth of a second after the tap.
    EXPECT_EQ(Gems(), 150);
    // At least, not exactly, since the saved count also includes cards owned before the purchase.
    for (const CardRewardInformation& card : bundle) EXPECT_GE(Save::GetInt(card.key), card.amount) << card.key;
    EXPECT_TRUE(The<DailyChest>()->PurchasedInThisWindow());
    game.Tap("DailyButton");
    game.Step(0.5f);
    EXPECT_FALSE(game.CanTap("DailyChest/Offer/Buy"));

    // No time passes on the true clock here; the device's offset alone opens a new window, which
    // it does not do for the free row.
    game.clock.SetDeviceOffset(TimeSpan::FromHours(25));  // the chest follows the device's clock
    Relaunch();
    EXPECT_FALSE(The<DailyChest>()->PurchasedInThisWindow());
}

// Its keys do not bring a chest in before its level, and an empty bundle is never sold.
TEST_F(DailyTest, TheDailyChestWaitsForItsLevelAndSellsNoEmptyBundle) {
    game.Set("Gem_Amount", 500.0f);
    game.Set("ChestOfferEnd_DailyChest", game.clock.TrueUtc().AddHours(10));
    game.Set("ChestRewards_DailyChest", "{\"cardRewardInformation\":[{\"key\":\"Module_0_cardCount\",\"amount\":30}]}");
    OpenShop(0);
    EXPECT_FALSE(The<DailyChest>()->Object().ActiveSelf());

    // An empty list is readable and its window is still open, so it is kept as it stands, whereas
    // unreadable text is replaced by a fresh bundle.
    game.Set("ChestRewards_DailyChest", "{\"cardRewardInformation\":[]}");
    Relaunch();
    game.Set("LevelIndex", 8);
    RelaunchToShop();
    DailyChest& chest = *The<DailyChest>();
    ASSERT_TRUE(chest.Object().ActiveSelf());
    EXPECT_TRUE(chest.cachedRewards.empty());
    EXPECT_FALSE(game.CanTap("DailyChest/Offer/Buy"));
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses an empty bundle.
    chest.OnBuyButtonPressed();
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(chest.PurchasedInThisWindow());

    // Two features to draw from: the thirty cards go to both, fifteen each.
    chest.features.resize(2);
    // Unlocks both features at any level, so that both take part in the draw.
    for (const auto& feature : chest.features) feature->unlockedLevel = 0;
    // Thirty cards would make three entries by EntriesFor, but only two features are there to take
    // them, so each gets 30 / 2 = 15.
    chest.cardCount = 30;
    const CardRewards bundle = chest.CalculateReward();
    ASSERT_EQ(Count(bundle), 2);
    EXPECT_NE(bundle[0].key, bundle[1].key);
    for (const CardRewardInformation& card : bundle) EXPECT_EQ(card.amount, 15);
}

TEST_F(DailyTest, DailyChestBundlesSpreadTheirCards) {
    // Pairs of cards and entries. The entries do not simply grow with the cards: 15 cards make
    // three, 20 only two.
    const std::pair<int, int> kCases[] = {{10, 1}, {15, 3}, {20, 2}, {25, 2}, {30, 3}, {70, 6}, {5, 1}};
    for (const auto& [cards, entries] : kCases) EXPECT_EQ(DailyChest::EntriesFor(cards), entries) << cards;
}

TEST_F(DailyTest, CardOffersShareTheirSlotsAndDeals) {
    using Counts = DailyOfferPanel::Counts;
    const Counts slots{3, 2, 1, 1};
    // Each group gets the smaller of what it has and its slots: 3 of 5, 2 of 3, 0 and 1, which
    // makes six. A group with nothing to offer stays at zero, and its slot goes to no other.
    const auto six = DailyOfferPanel::OfferCounts({5, 3, 0, 1}, slots);
    EXPECT_EQ(six.Total(), 6);
    EXPECT_EQ(six.drones, 0);
    EXPECT_EQ(DailyOfferPanel::OfferCounts({1, 1, 0, 0}, slots).Total(), 2);
    EXPECT_EQ(DailyOfferPanel::OfferCounts({1, 0, 0, 0}, slots).Total(), 1);

    // A multiset, because the order of the deals is left open while the four equal ones must all
    // be counted.
    std::multiset<std::pair<int, float>> deals;
    for (const auto& deal : DailyOfferPanel::Deals(6)) deals.insert({deal.amount, deal.cost});
    EXPECT_EQ(deals,
              (std::multiset<std::pair<int, float>>{{5, 150}, {5, 150}, {5, 150}, {5, 150}, {10, 250}, {20, 450}}));
    // With two offers there are only small deals; the ones for 10 and 20 cards need a longer row.
    for (const auto& deal : DailyOfferPanel::Deals(2)) EXPECT_EQ(deal.amount, 5);
}

TEST_F(DailyTest, ACardOfferIsBoughtOnceAndItsDrawSurvivesARestart) {
    game.Set("Gem_Amount", 1000.0f);
    OpenShop(40);
    const auto offer = The<DailyOffer>();
    ASSERT_TRUE(offer->selectedCard);
    const std::string key = offer->selectedCard->CardKey();
    // Worked out before the tap, as the tap itself changes the card's count.
    const int cards = offer->selectedCard->GetCardCount() + offer->selectedCardAmount;
    game.Tap("ModulesOffer1/Buy");
    EXPECT_FALSE(game.CanTap("ModulesOffer1/Buy"));
    EXPECT_EQ(Gems(), 1000 - offer->gemCost);
    EXPECT_EQ(offer->selectedCard->GetCardCount(), cards);
    RelaunchToShop(12);
    ASSERT_TRUE(The<DailyOffer>()->selectedCard);
    EXPECT_EQ(The<DailyOffer>()->selectedCard->CardKey(), key);
    EXPECT_EQ(Save::GetInt(The<DailyOffer>()->BoughtKey()), 1);
    // 12 and 12.1 hours add up to 24.1, just past the window, and the bought mark goes with it.
    RelaunchToShop(12.1);
    EXPECT_EQ(Save::GetInt(The<DailyOffer>()->BoughtKey()), 0);
}

// One video redraws the offers once in a window: the bought marks go, the window's end stays.
TEST_F(DailyTest, AVideoRedrawsTheCardOffersOnceAWindow) {
    game.Set("Gem_Amount", 1000.0f);
    game.services.ads = AdOutcome::Failed;
    OpenShop(40);
    const std::string end = Save::GetString(DailyOfferPanel::NextRunKey);
    const auto offer = The<DailyOffer>();
    game.Tap("ModulesOffer1/Buy");
    game.Tap("DailyOffers/Header/Refresh");
    game.Step(0.5f);
    // The purchase above has to stay marked, and the one refresh stays unspent.
    EXPECT_EQ(Save::GetInt(offer->BoughtKey()), 1);  // a failed video changes nothing
    EXPECT_EQ(Save::GetInt(DailyOfferPanel::RefreshUsedKey), 0);

    game.services.ads = AdOutcome::Finished;
    game.Tap("DailyOffers/Header/Refresh");
    game.Step(0.5f);
    EXPECT_EQ(Save::GetInt(offer->BoughtKey()), 0);
    EXPECT_TRUE(game.CanTap("ModulesOffer1/Buy"));
    EXPECT_EQ(Save::GetInt(DailyOfferPanel::RefreshUsedKey), 1);
    EXPECT_EQ(Save::GetString(DailyOfferPanel::NextRunKey), end);
    // Looks the panel up at each call, because the relaunches below replace it.
    auto offered = [] { return The<DailyOfferPanel>()->refreshButton->Object().ActiveSelf(); };
    EXPECT_FALSE(offered());
    RelaunchToShop(1);
    EXPECT_FALSE(offered());  // for the rest of the window
    // 1 and 23.5 hours make 24.5 since the offers were drawn, so a new window brings the button
    // back.
    RelaunchToShop(23.5);
    EXPECT_TRUE(offered());
}

TEST_F(DailyTest, TheVaultFillsFromSpendsAndAlwaysPaysItsPurchase) {
    game.SetRemote("SpaceVaultEnabled", Json::Object({{"isEnabled", true}}));
    OpenMenu();
    auto spend = [](int gems) { EconomyManager::Instance()->SpendGemEvent(gems, TransactionPlacement::daily_chest); };
    // Two small spends together put one gem into the vault. The 1000 gems after them bring it to
    // 200, the same as they do further down from an empty vault, so 200 is a ceiling.
    spend(4);
    spend(9);
    EXPECT_EQ(Save::GetInt(SpaceVaultSystem::ACCUMULATED_GEMS_KEY), 1);
    spend(1000);
    EXPECT_EQ(Save::GetInt(SpaceVaultSystem::ACCUMULATED_GEMS_KEY), 200);
    game.Tap("VaultButton");
    game.Step(0.5f);
    EXPECT_TRUE(Save::GetFlag(SpaceVaultSystem::TIMER_ACTIVE_KEY));
    // Opening the vault started its timer. The device's clock alone is moved past a day, and the
    // next start finds the offer over and the vault emptied.
    game.clock.SetDeviceOffset(TimeSpan::FromHours(24.1));
    Relaunch();
    EXPECT_EQ(Save::GetInt(SpaceVaultSystem::ACCUMULATED_GEMS_KEY), 0);

    spend(1000);
    game.Tap("VaultButton");
    game.Step(0.5f);
    const float unpaid = Gems();
    game.Tap("SpaceVaultPanel/Window/Body/Offer/Buy");
    game.Step(0.5f);
    EXPECT_EQ(Gems() - unpaid, 200);
    EXPECT_EQ(Save::GetInt(SpaceVaultSystem::ACCUMULATED_GEMS_KEY), 0);
    EXPECT_FALSE(game.CanTap("SpaceVaultPanel/Window/Body/Offer/Buy"));

    game.SetRemote("SpaceVaultEnabled", Json::Object({{"isEnabled", false}}));
    Relaunch();
    EXPECT_FALSE(game.CanTap("VaultButton"));
    const float before = Gems();
    // The purchase arrives with the feature switched off and the vault empty, and still pays the
    // full 200: what has been paid for does not depend on the vault's state.
    IAPManager::Instance()->Purchase(IAPProductExtensions::GetId(IAPProduct::SpaceVault));
    game.Step(0.5f);
    EXPECT_EQ(Gems() - before, 200);
}

}  // namespace
