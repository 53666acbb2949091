#pragma once

#include <memory>

#include "engine/scene/component.h"

class AdIcon;
class Button;
class PlaneUpgradeData;
class Text;

// Sells the next level of one upgrade: for coins, or when those run short, for gems or an advertisement.
class PlaneUpgradeButton : public Component {
public:
    std::shared_ptr<PlaneUpgradeData> upgradeData;
    Ref<Text> costText;
    Ref<Text> levelText;
    Ref<AdIcon> upgradeAdIcon;
    Ref<SceneObject> gemIcon;
    Ref<SceneObject> coinIcon;
    Ref<Button> upgradeButton;

    // Whether the next level may be had for an advertisement. Paying for a level earns that.
    bool RewardedFlag() const;
    void SetRewardedFlag(bool flag);
    void FlagReset() { SetRewardedFlag(false); }

    void LevelUp();
    void LevelUpPlane();
    void UpdateVisual();

private:
    void OnStarted() override;

    void BuyWithCoins();
    void BuyWithGems();
    void WatchAdvertisement();
    void FinishPurchase(bool paid);
    void ShowCurrency(bool gems);
    void ShowPrice(std::string price, bool affordable);
    std::string RewardedPlacement() const;
};

// The sound and the tap of a level or a rank gained.
void PlayUpgradeFeedback();
