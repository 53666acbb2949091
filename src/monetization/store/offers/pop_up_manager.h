#pragma once

#include "core/singleton.h"
#include "engine/time/date_time.h"

// Pushes at most one paced offer at the player each time the menu opens after a run or a launch: a pack offer on the
// first visit of a launch, else the no-ads offer at most every 6 minutes; also a drone reminder and, once, the
// promotion of Vuvirazor Aved. It keeps the offer to remove forced ads, which the advertising gate opens before an
// interstitial at most every 5 days. Its clocks are the device's local one.
class PopUpManager : public Singleton<PopUpManager> {
public:
    Ref<SceneObject> noRvPopup;
    Ref<SceneObject> championsRushOffer;
    Ref<SceneObject> premiumOfferPopup, premiumOfferPopUpWithFS;
    Ref<SceneObject> starterOfferPopup, starterOfferWithFS;
    Ref<SceneObject> droneRememberPopUp;
    Ref<SceneObject> fsOfferPopup;
    Ref<SceneObject> rvPopUpsBuyPanel;  // the no-ads purchase panel, opened from the forced-ads offer
    Ref<SceneObject> leaguePanel;       // optional: no offer pushes over it

    bool showPremiumOfferPopUp = true;

    bool ShowFsOfferPopup();
    void ShowNoRvPopup();
    void ShowPremiumOfferPopup();
    void ShowStarterOfferPopup();
    void OpenBuyPanel();         // from the forced-ads offer
    bool CloseAllPopUps();       // whether any was open
    bool IsFsOfferOpen() const;  // the forced-ads offer or the purchase panel

    DateTime NextPopUpShownTime() const;
    void SetNextPopUpShownTime(DateTime time) const;
    DateTime NextDroneRememberTime() const;
    void SetNextDroneRememberTime(DateTime time) const;
    DateTime NextFsRememberTime() const;
    void SetNextFsRememberTime(DateTime time) const;

    void CheckPopUps();

private:
    void OnEnabled() override;
    void OnStarted() override;

    Routine CheckSoon();
    bool ShowFirstVisitOffer();
};
