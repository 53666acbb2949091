/*
 * Checks the local store, the reports, the SDK's subscriptions, the pacing of interstitials, the
 * analytics file and the configuration file. Store tests register a Buyer, which writes down what
 * it is told, and then run frames, since the answer to a purchase comes in a later frame. Some
 * tests need no more than a bare Engine or the class itself; those that need the menu, a scene
 * load or game.services build on MenuTest.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/economy/economy_manager.h"
#include "drive/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "publisher_sdk/pellory.h"
#include "services/local/local_services.h"
#include "services/purchase_service.h"
#include "services/services.h"
#include "shell/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kGems = "game.quarnel.zolvane.consumable.gems_120";
const std::string kStarterPack = "game.quarnel.zolvane.nonconsumable.starter_pack";

// Keeps every message from the store in the order of arrival: a product id for a completed
// purchase, otherwise the reason or "Deferred". The value of `acknowledges` is what the store gets
// back from OnPurchaseComplete, and it decides whether the purchase is settled or delivered again.
class Buyer : public Component, public PurchaseListener {
public:
    static Buyer& Listening() {
        Buyer& buyer = SceneObject::Create("Buyer").Add<Buyer>();
        Services::Store().RegisterListener(buyer);
        return buyer;
    }

    void OnInitializationStateChanged(const PurchaseServiceStatus& status) override { state = status.state; }
    bool OnPurchaseComplete(const ProductInfo& info) override {
        heard.push_back(info.ProductId);
        return acknowledges;
    }
    void OnPurchaseFailure(const std::string& reason, const std::optional<ProductInfo>&, const std::string&) override {
        heard.push_back(reason);
    }
    void OnPurchaseDeferred(const ProductInfo&) override { heard.push_back("Deferred"); }

    // Starts as Disabled, so finding Initialized right after registering shows that the store
    // tells a new listener its state at once.
    PurchaseServiceState state = PurchaseServiceState::Disabled;
    std::vector<std::string> heard;
    bool acknowledges = true;
};

void RunFrames(Engine& engine) {
    for (int frame = 0; frame < 6; ++frame) engine.Step(0.02f);
}

TEST(LocalStore, KeepsAPurchaseOverRestartsUntilItIsAcknowledged) {
    TemporaryFolder folder;
    // One call is one run of the game: the Engine ends with the lambda, and the next call opens
    // the same save file. What the buyer heard is copied out before the Engine goes.
    const auto launch = [&](bool acknowledges, const std::string& toBuy) {
        Engine engine({.savePath = folder.File("save.db")});
        Buyer& buyer = Buyer::Listening();
        buyer.acknowledges = acknowledges;
        EXPECT_EQ(buyer.state, PurchaseServiceState::Initialized);
        if (toBuy.empty()) {
            RunFrames(engine);
        } else {
            // No frame runs after this, so the game ends before the buyer has heard of the
            // purchase, which must then survive in the save file.
            Services::Store().Purchase(toBuy);
        }
        return buyer.heard;
    };
    EXPECT_THAT(launch(true, kGems), IsEmpty());
    // The first run that hears of the gems refuses them, so they come again in the next. That one
    // accepts, and the last run hears nothing.
    EXPECT_THAT(launch(false, ""), ElementsAre(kGems));
    EXPECT_THAT(launch(true, ""), ElementsAre(kGems));
    EXPECT_THAT(launch(true, ""), IsEmpty());
}

TEST(LocalStore, ReportsEveryOutcomeAndRestoresOnlyWhatLasts) {
    Engine engine;
    auto screens = std::make_shared<ScriptedScreens>();
    // This must come before the Buyer is created, because Listening registers with whatever store
    // is installed at that moment.
    InstallLocalServices({}, screens, nullptr);
    Buyer& buyer = Buyer::Listening();
    const auto buy = [&](const std::string& id, CheckoutOutcome outcome) {
        screens->checkout = outcome;
        Services::Store().Purchase(id);
        RunFrames(engine);
    };
    buy(kGems, CheckoutOutcome::Cancelled);
    buy(kGems, CheckoutOutcome::Deferred);
    // An unknown id fails as unavailable even though the checkout would have confirmed it.
    buy("nothing", CheckoutOutcome::Confirmed);
    buy(kGems, CheckoutOutcome::Confirmed);
    buy(kStarterPack, CheckoutOutcome::Confirmed);
    // The gems are used up and don't come back. The starter pack is heard a second time, before
    // the callback reports the end of the restore.
    Services::Store().RestorePurchases(&buyer, [&](bool) { buyer.heard.push_back("Restored"); });
    RunFrames(engine);
    EXPECT_THAT(buyer.heard, ElementsAre("UserCancelled", "Deferred", "ProductUnavailable", kGems, kStarterPack,
                                         kStarterPack, "Restored"));
}

TEST_F(MenuTest, TheCheckoutOutlivesASceneLoad) {
    OpenMenu();
    game.services.showsCheckoutScreen = true;
    Services::Store().Purchase(kGems);
    Scenes::Reload();
    game.Step(0.5f);
    // This buyer registers after the reload, so it hears of a purchase that was begun in the scene
    // before.
    const Buyer& buyer = Buyer::Listening();
    EXPECT_TRUE(game.Shows("$1.99"));
    game.Tap("Body/Confirm");
    game.Step(0.2f);
    EXPECT_THAT(buyer.heard, ElementsAre(kGems));
}

TEST_F(MenuTest, ItemReportsNameTheirCurrencyAndOnlyGemSpendsCarryASubPlacement) {
    OpenMenu(4);
    EconomyManager& economy = *EconomyManager::Instance();
    economy.GetItem(ItemType::Gem).Change(50, true);
    game.services.events.clear();
    // These calls report and leave the balance alone: the gem report reads the current 50, not 40,
    // while the coin report carries the 7 it was given.
    economy.SpendGemEvent(10, TransactionPlacement::plane_upgrade, EconomyManager::kCurrentBalance, "");
    economy.SpendCoinEvent(5, TransactionPlacement::plane_upgrade, 7);
    economy.EarnBossCellEvent(2, TransactionPlacement::iap);

    const std::vector<Json> reports = game.services.EventsNamed("ItemTransaction");
    ASSERT_EQ(reports.size(), 3u);
    const auto fields = [](const Json& report) {
        return std::tuple(report["itemName"].String(), report["itemType"].String(), report["transactionType"].String(),
                          report["balance"].Int(), report["placement"].String());
    };
    EXPECT_EQ(fields(reports[0]), std::tuple("Gem", "hard_currency", "Out", 50, "plane_upgrade"));
    EXPECT_EQ(fields(reports[1]), std::tuple("Coin", "soft_currency", "Out", 7, "plane_upgrade"));
    EXPECT_EQ(fields(reports[2]), std::tuple("BossCell", "hard_currency", "In", 0, "iap"));
    // A gem spend carries the field even when it is empty; the other two reports lack it
    // altogether.
    EXPECT_EQ(reports[0]["subPlacement"], "");
    EXPECT_FALSE(reports[1].Has("subPlacement") || reports[2].Has("subPlacement"));
    // LevelIndex counts from zero, so the index 4 set above is reported as level 5.
    for (const Json& report : reports) EXPECT_EQ(report["level"], "5");
}

TEST_F(MenuTest, TheSdkTellsANewSubscriberAtOnceWhatItAlreadyKnows) {
    OpenMenu();
    SceneObject& owner = SceneObject::Create("Listener");
    int initialisations = 0;
    // Initialisation was over before this call, so the callback runs during the subscription, with
    // no frame in between.
    Pellory::SubscribeOnInitFinishedEvent(&owner, [&](const PelloryInitCallbackResult&) { ++initialisations; });
    EXPECT_EQ(initialisations, 1);

    std::vector<bool> availability;
    Pellory::SubscribeOnRewardedVideoLoaded(&owner, [&](bool loaded) { availability.push_back(loaded); });
    EXPECT_THAT(availability, ElementsAre(true));
    game.services.ads.reset();
    game.StepFrames(2);
    // From here on the ad's return must go unheard, which is why the list ends with false.
    Pellory::UnSubscribeOnRewardedVideoLoaded(&owner);
    game.services.ads = AdOutcome::Finished;
    game.StepFrames(2);
    EXPECT_THAT(availability, ElementsAre(true, false));
    EXPECT_EQ(initialisations, 1);
}

TEST(InterstitialPacing, WaitsAfterTheLaunchAndAfterEachAd) {
    Engine engine;
    const AdFrequencyConfiguration rules{.delayInSecondsBetweenInterstitialAds = 100};
    InterstitialPacing pacing;
    // Right after the launch a wait of 30 seconds applies, even though the rules ask for 100
    // between ads.
    EXPECT_FALSE(pacing.Allows(rules, 29));
    EXPECT_TRUE(pacing.Allows(rules, 30));

    pacing.CountInterstitial(30);
    // The ad at 30 plus the delay of 100 gives 130, so 129 is one second short.
    EXPECT_FALSE(pacing.Allows(rules, 129));
    EXPECT_TRUE(pacing.Allows(rules, 130));
    // Three finished games lift the wait early: at 40 an ad is allowed, long before 130.
    for (int games = 0; games < 3; ++games) pacing.CountGame(40);
    EXPECT_TRUE(pacing.Allows(rules, 40));

    pacing.CountRewardedVideo(200);
    // A rewarded video holds interstitials back as well; four seconds after it is too soon.
    EXPECT_FALSE(pacing.Allows(rules, 204));
}

TEST(AnalyticsFile, StaysWithinItsSizeAndCanBeErased) {
    TemporaryFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    AnalyticsFile file(path, 100);
    for (int event = 0; event < 50; ++event) file.Record(Json::Object({{"name", event}}));
    // This record alone is longer than the limit of 100 bytes, so it must not push either file
    // over it. Reading both sizes also proves that both files exist, as file_size throws for a
    // missing one.
    file.Record(Json::Object({{"name", std::string(120, 'x')}}));
    EXPECT_LE(std::filesystem::file_size(path), 100u);
    EXPECT_LE(std::filesystem::file_size(path + ".old"), 100u);
    file.Erase();
    EXPECT_FALSE(std::filesystem::exists(path) || std::filesystem::exists(path + ".old"));
}

TEST(Configuration, AFileReplacesOnlyItsEntriesAndErrorsKeepTheKeySecret) {
    TemporaryFolder folder;
    const std::string path = folder.File("config.json");
    EXPECT_ANY_THROW(Configuration::FromFile(path));

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // FromFile reads it.
    std::ofstream(path) << R"({"clockUrl": "http://127.0.0.1:1/"})";
    EXPECT_EQ(Configuration::FromFile(path).clockUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(Configuration::FromFile(path).remote, Configuration::Shipped().remote);

    // The text breaks off inside the string, so parsing fails while it holds the key. The error
    // must not quote what it was reading.
    std::ofstream(path) << R"({"licenseKey": "hush)";
    EXPECT_THAT([&] { Configuration::FromFile(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("hush"))));
}

}  // namespace
