// Purchases made in the shop tab, through the test checkout, whatever becomes of them.
#include "core/economy/item.h"
#include "core/menu/full_screen_message_controller.h"
#include "monetization/store/iap_manager.h"
#include "shell/menu_test.h"

namespace {

// Each outcome is checked from two sides: the gem balance, and the message panel that covers the
// shop while a purchase is pending and must be gone afterwards.
class ShopPurchaseTest : public MenuTest {
protected:
    static constexpr const char* kGemPack = "Gems/Plain/Tiles/Gems120/Buy";

    static int Gems() { return TruncateToInt(Item(ItemType::Gem).Amount()); }
    static bool IsBlocked() { return FullScreenMessageController::Instance()->messagePanel->ActiveSelf(); }

    void OpenShop() {
        OpenMenu(3);
        game.Tap("Buttons/Shop");
        game.Step(0.5f);
    }

    // The outcome has to be set before the tap, because the checkout answers with it.
    void BuyGems(CheckoutOutcome outcome) {
        game.services.checkout = outcome;
        game.Tap(kGemPack);
        game.Step(0.5f);
    }
};

TEST_F(ShopPurchaseTest, ACancelledOrDeferredPurchaseGrantsNothingAndFreesTheShop) {
    OpenShop();
    const int gems = Gems();
    BuyGems(CheckoutOutcome::Cancelled);
    EXPECT_FALSE(IsBlocked());
    BuyGems(CheckoutOutcome::Deferred);
    EXPECT_FALSE(IsBlocked());
    // Reloading the scene after the deferred purchase must not bring the blocking panel back.
    Scenes::Reload();
    game.Step(1);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Gems(), gems);
    CloseMenuOffers();  // the menu offers to be rid of videos

    game.Tap("Buttons/Shop");
    game.Step(0.5f);
    BuyGems(CheckoutOutcome::Confirmed);
    game.Step(2);
    // 120 gems doubled make 240, so the cancelled and deferred attempts have not used up the
    // first-purchase bonus.
    EXPECT_EQ(Gems(), gems + 240);  // the first gem pack is doubled
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(game.CanTap(kGemPack));
}

TEST_F(ShopPurchaseTest, AKillDuringTheCheckoutGrantsNothingAndAKillAfterItGrantsOnce) {
    game.services.showsCheckoutScreen = true;
    OpenShop();
    const int gems = Gems();
    game.Tap(kGemPack);
    game.Step(0.5f);
    EXPECT_TRUE(game.CanTap("TestCheckout/PopUp/Window/Body/Confirm"));
    game.Kill();

    OpenShop();
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(IsBlocked());
    game.Tap(kGemPack);
    game.Step(0.5f);
    game.Tap("TestCheckout/PopUp/Window/Body/Confirm");
    // One frame after the confirmation the game is killed, so the next launch must still end up
    // with the gems.
    game.StepFrames(1);
    game.Kill();

    OpenShop();
    game.Step(2);
    EXPECT_EQ(Gems(), gems + 240);
    EXPECT_FALSE(IsBlocked());
    // Another launch must not grant the same purchase again.
    game.Kill();
    OpenShop();
    EXPECT_EQ(Gems(), gems + 240);
}

}  // namespace
