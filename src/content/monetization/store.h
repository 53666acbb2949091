#pragma once

#include "content/monetization/purchase_frame.h"
#include "monetization/store/iap_manager.h"

struct MainScene;

// The IAPManager, with the cards of its two packs, the shop page, the menu's offers, the reward chain and the token
// shop.
void BuildStore(MainScene& scene);

// Parts of the store that the shop page and the offers share.
void BuildShopPage(MainScene& scene, IAPManager& store);
void BuildOfferPopUps(MainScene& scene, IAPManager& store);
void BuildRewardChain(MainScene& scene);
void BuildTokenShop(MainScene& scene);

// The card of the starter or the premium pack, 980 x 520, with a preview of its cards.
Widget<UiRect> PackCard(SceneObject& parent, IAPManager& store, IAPProduct pack, ForcedAdsNote note);
// A row of 980 x 210 that sells a no-ads product.
Widget<IAPFrame> NoAdsOffer(SceneObject& parent, IAPProduct product, Caption note, ForcedAdsNote forcedAds);
