/*
 * Holds the shop panel's scene parts, settings and save keys in public, and its draw, frames and
 * timer in private. HasPurchasableOffers loads the draw if that has not happened yet, while
 * CurrentOffers and IsTaken only read what is there, so before the first load they report no
 * offers and none taken.
 */
#pragma once

#include <set>

#include "core/singleton.h"
#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "monetization/store/tokens/iap_token_shop_data.h"

class Button;
class IAPTokenOfferFrame;
class Text;

// The token shop: one offer from each group of `shopData`, bought with purchase tokens, each once. The draw holds
// for 72 hours of trusted time; then a new one replaces it and every offer can be taken again.
class IAPTokenShopPanel : public Singleton<IAPTokenShopPanel> {
public:
    static constexpr int REFRESH_HOURS = 72;
    // These three keys describe one draw, and RefreshOffers writes them together. Renaming one
    // loses what players have saved under it.
    static constexpr char NEXT_REFRESH_KEY[] = "IAPTokenShop_NextRefreshTime";
    static constexpr char CURRENT_OFFERS_KEY[] = "IAPTokenShop_CurrentOffers";
    static constexpr char PURCHASED_OFFERS_KEY[] = "IAPTokenShop_PurchasedOffers";

    Ref<SceneObject> panelObject;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<SceneObject> notificationDot;
    Ref<Text> tokenCountText;
    Ref<Text> timerText;
    Ref<SceneObject> offersContainer;
    Template offerFramePrefab;  // carries an IAPTokenOfferFrame
    std::optional<IAPTokenShopData> shopData;
    // Length of the opening tween; closing takes half of it.
    float animationDuration = 0.3f;

    void OpenPanel();
    void ClosePanel();

    DateTime NextRefreshTime() const;
    void SetNextRefreshTime(DateTime time) const;
    // Not const, because the first call may load the offers or draw new ones.
    bool HasPurchasableOffers();
    const std::vector<TokenShopOffer>& CurrentOffers() const { return currentOffers; }
    bool IsTaken(int offerIndex) const { return purchasedOfferIndices.contains(offerIndex); }

    void OnOfferPurchased(IAPTokenOfferFrame& frame, const TokenShopOffer& offer,
                          const std::vector<Ref<SceneObject>>& spawnTransforms);
    void OnTokenCountChanged(int newCount);

private:
    void OnStarted() override;
    void OnDestroyed() override;

    static bool IsSwitchedOn();
    void Initialize();
    void CheckAndRefreshOffers();
    void RefreshOffers();
    bool LoadOffers();
    void LoadPurchased();
    void SavePurchased() const;
    void SetupOfferFrames();
    void UpdateAllFrames();
    void ShowTokenCount();
    void GiveReward(const TokenShopOffer& offer, SceneObject& sourceTransform,
                    const std::vector<Ref<SceneObject>>& spawnTransforms);
    Routine TimerRoutine();
    void UpdateTimerDisplay();
    void UpdateNotificationDot();

    std::vector<Ref<IAPTokenOfferFrame>> spawnedFrames;
    std::vector<TokenShopOffer> currentOffers;
    // Positions in currentOffers, not lasting ids: they lose their meaning with a new draw, so
    // RefreshOffers clears them.
    std::set<int> purchasedOfferIndices;
    RoutineHandle timerRoutine;
    bool isInitialized = false;
};
