#pragma once

#include "engine/scene/component.h"
#include "liveops/daily/daily_free_reward_data.h"
#include "monetization/store/tokens/iap_token_shop_data.h"

class Button;
class DailyFreeRewardFrame;
class Image;
class Text;

// One offer of the token shop: up to three rewards, the player's tokens against its price, and a buy button that
// glows while the offer is affordable.
class IAPTokenOfferFrame : public Component {
public:
    static constexpr char GLOW_KEYWORD[] = "GLOW_ON";
    static constexpr char SHINE_KEYWORD[] = "SHINE_ON";

    std::vector<Ref<DailyFreeRewardFrame>> rewardFrames;
    Ref<Button> purchaseButton;
    Ref<Text> tokenPriceText;
    Ref<Image> progressImage;
    Ref<SceneObject> claimedTransform;

    // With the frame, its offer and where the shown rewards fly from.
    Signal<IAPTokenOfferFrame&, const TokenShopOffer&, const std::vector<Ref<SceneObject>>&> OnPurchaseCompleted;

    void Initialize(TokenShopOffer offer, int index, bool purchased);
    void OnPurchaseButtonClicked();
    void UpdateVisualState();
    void UpdateButtonMaterial(bool canPurchase);
    void PlayPurchaseAnimation();

    const TokenShopOffer& CurrentOffer() const { return currentOffer; }
    bool IsPurchased() const { return isPurchased; }
    int OfferIndex() const { return offerIndex; }
    Ref<DailyFreeRewardFrame> RewardFrame() const;

private:
    int TokenCount() const;
    bool IsAffordable() const;
    void CreateRewardData();
    void SetupRewardFrame();

    TokenShopOffer currentOffer;
    std::vector<DailyFreeRewardData> rewardDatas;
    bool isPurchased = false;
    int offerIndex = 0;
};
