#pragma once

#include "engine/scene/component.h"

class Button;
class IAPFrame;
class PlaneHealthController;
class Text;

// The level's gems, rounded to tens.
int RevivePrice(int levelGems);

// Offers a fallen plane three ways back into the run: an advertisement, gems, or the super revive. The game stands
// still meanwhile, so everything here runs in real time.
class RevivePanel : public Component {
public:
    Ref<SceneObject> reviveParent;  // the offer
    Ref<SceneObject> returnParent;  // the countdown
    Ref<Button> reviveButton;
    Ref<Button> skipItGemButon;
    Ref<Text> skipItGemCostText;
    Ref<Button> tapToContunieButton;
    Ref<Text> countDownText;

    // The second of each pair is for players who are shown forced advertisements.
    Ref<IAPFrame> iapFrameGem;
    Ref<IAPFrame> iapFrameGemWithFS;
    Ref<IAPFrame> iapFrameWithSuperRevive;
    Ref<IAPFrame> iapFrameWithSuperReviveWithNoFs;

    bool reviveUsedByAds = false;
    bool reviveUsedByGem = false;
    bool reviveUsedByIAP = false;

    void Initiliaze(Action declineAction, Ref<PlaneHealthController> planeHealthController);

private:
    enum class Way { Ads, Gem, SuperRevive };

    void OnCreated() override;
    void ShowOffer();
    Routine DeclineTimer();
    void ResumeTimer() { stopTimer = false; }
    void ContuniePressed();

    void WatchAd();
    void PayGems();
    void OnPurchaseCompleted(const std::string& productId);

    bool CloseOffer();    // false if it was closed before
    bool Grant(Way way);  // false if the offer was closed before
    Routine ReturnToRun(Way way);
    Tween FlashNumber(int number);

    Action decline;
    Ref<PlaneHealthController> plane;
    int price = 0;
    bool isOfferOpen = false;
    bool stopTimer = false;
};
