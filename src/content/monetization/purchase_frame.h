#pragma once

#include "content/widgets/buttons.h"
#include "monetization/store/iap_frame.h"

// Whether an offer also says that buying it ends forced ads.
enum class ForcedAdsNote { Without, With };

// Makes `frame` sell `product` through `buy` (a PriceButton without a currency). For frames with a look of
// their own; a non-consumable gets an "OWNED" mark in the button's place.
void SellProduct(IAPFrame& frame, IAPProduct product, const ButtonWidget& buy);

// The ribbon "NO FORCED ADS", 330 x 54.
Widget<UiRect> NoForcedAdsRibbon(SceneObject& parent);

struct PurchaseLook {
    Sprite icon;
    Color accent = Palette::Magenta;
    Caption note;  // a line under the title, if any
    ForcedAdsNote forcedAds = ForcedAdsNote::Without;
};

// An offer of 880 x 210: a picture, the product's name (or a gem pack's amount) and its price button, named "Buy".
//
//     panel.iapFrameGem = PurchaseFrame(offer, "Gems", IAPProduct::Gems120, {.icon = "currency/gem_pile"}).At(0, -300);
Widget<IAPFrame> PurchaseFrame(SceneObject& parent, std::string name, IAPProduct product, const PurchaseLook& look);
