/*
 * Lays out the boss cell pop-up and wires its widgets to the components that run it.
 * BossCellShopUI sits on the pop-up and gets the title, the close button and the gem counter;
 * BossCellShop sits on an object in the body and gets the offers, the timer and the restock
 * button. Amounts and prices are left blank here, and each offer's widgets are reached through its
 * BossCellShopFrame. The UIManager must already have its gem image, and the tree page must exist,
 * before this runs.
 */
#include "content/progression/boss_cell_shop.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/ui/currency_counter.h"
#include "core/ui/ui_manager.h"
#include "engine/engine.h"
#include "engine/ui/transition.h"
#include "progression/shop/boss_cell_shop.h"
#include "progression/shop/boss_cell_shop_frame.h"

namespace {

// Three cards and two gaps of 26 take 3 * 276 + 52 = 880 of the row's 900 units, so a wider card
// or a fourth offer needs a new layout.
constexpr float kOfferWidth = 276;
constexpr float kOfferHeight = 470;
constexpr std::array kMoreCells{Vec2{-84, -172},
                                Vec2{84, -172}};  // behind the first cell, one more for each bigger offer

void BuildOffer(SceneObject& row, BossCellShop& shop, int index) {
    auto card = Card(row, fmt::format("Offer{}", index), Palette::Green).Size(kOfferWidth, kOfferHeight);
    auto& frame = card.Add<BossCellShopFrame>();
    // Frames are stored in the order they are built, so a frame's place in the list is the offer's
    // index.
    shop.shopFrames.push_back(frame);

    Halo(card, 300, Palette::Green.WithAlpha(0.18f)).At(0, 80);
    // Offer 0 shows the front cell alone, offer 1 adds one behind it and offer 2 adds two. The
    // minimum keeps higher indices within the array. These cells are created before the front one
    // so that they lie behind it.
    for (int more = 0; more < std::min(index, Count(kMoreCells)); ++more) {
        HexIcon(card, fmt::format("MoreCells{}", more), "currency/boss_cell", 92, Palette::Green.WithAlpha(0.75f))
            .At(Anchor::Top, kMoreCells[more].x, kMoreCells[more].y);
    }
    auto cells = HexIcon(card, "Cells", "currency/boss_cell", 170, Palette::Green).At(Anchor::Top, 0, -130);
    frame.bossCellImage = cells;
    frame.bossCellAmountText = Label(card, "Amount", "", 56).Size(240, 70).At(Anchor::Top, 0, -262);

    auto price = PriceButton(card, "Price", "currency/gem", Palette::Magenta).Size(236, 110).At(Anchor::Bottom, 0, 76);
    price->dimsWhenDisabled = false;  // a price that the gems do not cover shows in red
    frame.purchaseButton = price;
    frame.priceHolder = *price.face;
    frame.gemCostText = price.label;

    // The sold mark has the price button's size and place, so one can replace the other without
    // moving anything on the card. It starts hidden.
    auto sold = Box(card, "Sold").Size(236, 110).At(Anchor::Bottom, 0, 76).Hidden();
    Icon(sold, "Check", "icons/check", 60, Palette::Green).At(Anchor::Left, 40);
    Label(sold, "Text", Tr("BossCellShop_Sold"), 38, Palette::Green).Size(150, 60).At(Anchor::Right, -80);
    frame.purchasedIcon = sold;
}

}  // namespace

void BuildBossCellShop(MainScene& scene) {
    auto popUp = PopUp(scene.popUps, "BossCellShopPanel", "", {1000, 1060}, Palette::Green, Closing::ByRules);
    auto& panel = popUp.Add<BossCellShopUI>();
    panel.titleText = popUp.title;
    panel.closeButton = popUp.close;
    // The counter is found by walking up from the gem image, so that image has to sit inside a
    // CurrencyCounter.
    panel.gemCounter = scene.The<UIManager>().gemImage->Object().GetInParents<CurrencyCounter>();

    auto shopObject = Box(*popUp.body, "Shop").Fill();
    auto& shop = shopObject.Add<BossCellShop>();
    panel.bossCellShop = shop;
    Label(shopObject, "Hint", Tr("BossCellShop_Hint"), 36, Palette::Dim).Size(880, 60).At(Anchor::Top, 0, -40);
    // The position is that of the row's centre: -110 - 235 = -345 puts its upper edge 110 below
    // the top, clear of the hint.
    auto row = Row(shopObject, "Offers", 26).Size(900, kOfferHeight).At(Anchor::Top, 0, -110 - kOfferHeight / 2);
    for (int index = 0; index < BossCellShop::kOfferCount; ++index) BuildOffer(row, shop, index);

    // The timer stands alone in the middle once the restock has been used.
    auto foot = Row(shopObject, "Foot", 70).Size(900, 120).At(Anchor::Bottom, 0, 90);
    shop.timerText = Timer(foot).label;
    shop.refreshButton = AdButton(foot, "Restock", Tr("BossCellShop_Restock"), Palette::Gold).Size(360, 120);

    // Developer controls: a new window at the next load of the shop, and gems to buy with. Their texts stand as typed.
    if (Engine::IsDeveloper()) {
        // The row is centred 70 below the window's lower edge and is 110 high, so it hangs outside
        // the window and covers none of the shop.
        auto tools = Row(*popUp.window, "DeveloperTools", 20).Size(800, 110).At(Anchor::Bottom, 0, -70);
        OutlineButton(tools, "ForceRefresh", "NEW WINDOW", Palette::Violet)
            .Size(380, 110)
            .OnClick(panel, &BossCellShopUI::ForceRefreshShop);
        OutlineButton(tools, "AddGems", "+1000 GEMS", Palette::Violet)
            .Size(380, 110)
            .OnClick(panel, &BossCellShopUI::AddTestGems);
    }

    auto open = IconButton(scene.treePage, "BossCellShopButton", "currency/boss_cell", Palette::Green)
                    .Size(130, 130)
                    .At(Anchor::TopRight, -90, -80);
    Icon(*open.face, "Plus", "icons/plus", 44, Palette::Green).At(Anchor::BottomRight, -22, 22);
    // The handler outlives `popUp`, which is a local handle, so it carries its own Ref to the
    // pop-up's object.
    open.OnClick(panel, [root = Ref<SceneObject>(popUp)] { Transition::Show(*root); });
}
