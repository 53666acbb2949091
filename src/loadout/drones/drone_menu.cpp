/*
 * Draws the cards of the drone list and the two pop-ups, and carries out buying, levelling up and
 * equipping. Apart from a card's last seen ownership, progress is not kept here: the refresh
 * methods read it again from the DroneSO. A click on a card goes to DroneManager, and after a
 * purchase or a level-up the pop-ups ask the manager to refresh the list. Initiliaze or Initialize
 * hands over the drone, and has to run before a card is refreshed or a pop-up acts.
 */
#include "loadout/drones/drone_menu.h"

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/effects/shine_animations.h"
#include "core/events/event_bus.h"
#include "core/run/level_manager.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "loadout/drones/drone_manager.h"
#include "progression/cards/feature_frame.h"
#include "progression/features/feature_shown_manager.h"

namespace {

constexpr Color kShort{1, 0, 0, 1};
constexpr float kTintDelay = 0.15f;
constexpr float kTintTime = 0.6f;

}  // namespace

void DroneFrame::OnStarted() {
    Get<Button>()->OnClick.Add(this, &DroneFrame::SelectDrone);
    // A change in gems can turn the price from red to white or back, so the card redraws itself.
    // UpdateVisual reads droneSO, which must be set by then.
    Gems().OnChangeAmount.Add(this, &DroneFrame::UpdateVisual);
}

void DroneFrame::Initiliaze(std::shared_ptr<DroneSO> drone) {
    droneSO = std::move(drone);
    // Recorded before UpdateVisual, which would otherwise take a drone owned long ago for a fresh
    // purchase and fade its colour in.
    wasUnlocked = droneSO->IsPurchased();
    SetCardColor(wasUnlocked, false);
    UpdateVisual();
}

void DroneFrame::SetCardColor(bool isUnlocked, bool animated) {
    // A tint still running would go on writing its own colour over the one chosen here, even in
    // the case without animation.
    cardColorTween.Kill();
    Color color = isUnlocked ? unlockedCardColor : lockedCardColor;
    if (!animated) {
        cardImage->color = color;
        return;
    }
    cardColorTween = Tweens::Sequence(this)
                         .AppendInterval(kTintDelay)
                         .Append(Tweens::Tint(*cardImage, color, kTintTime))
                         .SetEase(Ease::InSine);
}

void DroneFrame::UpdateVisual() {
    droneNameText->text = droneSO->droneName();
    droneImage->sprite = droneSO->droneIconSprite;
    bool owned = droneSO->IsPurchased();
    // Compares with the last refresh, so the fade plays once per change: after a purchase owned is
    // true and wasUnlocked false, and the next refresh finds them equal.
    if (owned != wasUnlocked) {
        SetCardColor(owned, true);
        wasUnlocked = owned;
    }
    if (owned) {
        UnlockUpdateVisual();
    } else {
        LockUpdateVisual();
    }
    SetShown(exclamationTransform, droneSO->IsUpgradeable());
}

// Hides what UnlockUpdateVisual shows and the other way round. A new element for one state has to
// be switched in both methods, as a card can change state while it is on screen.
void DroneFrame::LockUpdateVisual() {
    SetShown(progressSlider, false);
    SetShown(buyButtonTransform, true);
    costText->text = std::to_string(droneSO->dronePurchaseCost);
    bool affordable = Gems().CanIBuy(static_cast<float>(droneSO->dronePurchaseCost));
    costText->color = affordable ? kWhite : kShort;
    if (buyButtonRenderer) buyButtonRenderer->EnableKeyword(affordable);
    SetShown(starHolder, false);
    SetShown(equippedTransform, false);
    SetShown(sliderAndCardHolder, false);
}

void DroneFrame::UnlockUpdateVisual() {
    SetShown(buyButtonTransform, false);
    SetShown(sliderAndCardHolder, true);
    SetShown(progressSlider, true);
    SetShown(starHolder, true);
    int level = droneSO->DroneLevel();
    // Levels count from 0, so the first star is lit from the start: level 2 lights stars 0, 1 and
    // 2.
    for (int star = 0; star < Count(starTransforms); ++star) SetShown(starTransforms[star], star <= level);
    SetShown(equippedTransform, DroneManager::Instance()->IsEquipped(*droneSO));
    cardCountText->text = CardProgressText(*droneSO);
    // Leaves early because GetNextLevelCardCount has no price at the top level: it would log an
    // error and return the largest int, and the bar would look empty.
    if (droneSO->IsMaxed()) {
        progressSlider->SetValue(1);
        return;
    }
    int need = droneSO->GetNextLevelCardCount();
    // With 15 cards at level 1, where 25 are needed, the bar stands at 0.6; 40 cards would give
    // 1.6 and are clamped to 1. A need of 0 is kept out of the division.
    progressSlider->SetValue(need == 0 ? 0 : std::clamp(static_cast<float>(droneSO->CardCount()) / need, 0.0f, 1.0f));
}

void DroneFrame::SelectDrone() {
    DroneManager::Instance()->DroneFrameClicked(droneSO);
}

void DroneInformationPanel::OnStarted() {
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, [this] {
        // The subscription lives on from the start, while the drone is set by the first
        // Initiliaze, so earlier changes are ignored.
        if (currentDroneSO) UpdateVisual();
    });
}

void DroneInformationPanel::Initiliaze(std::shared_ptr<DroneSO> drone) {
    currentDroneSO = std::move(drone);
    Transition::Show(Object());
    UpdateVisual();
    currentDroneSO->SetAbilitySeen();
}

void DroneInformationPanel::UpdateVisual() {
    ShowFeature(*currentDroneSO, false);
    if (currentDroneSO->IsMaxed()) costText->color = kWhite;  // a drone's top shows both "MAX"s alike
    bool equipped = DroneManager::Instance()->IsEquipped(*currentDroneSO);
    SetShown(equipButton, !equipped);
    SetShown(equippedTransform, equipped);
    DroneManager::Instance()->NewAbilityUnlockedControl();
}

void DroneInformationPanel::UpgradeDrone() {
    DroneSO& drone = *currentDroneSO;
    // Read before the cards are spent on the level, because the price follows the saved level:
    // going from 0 to 1 costs 250, but asking again at level 1 gives 750.
    int gems = drone.GetNextGemCount();
    drone.SpendCardsOnLevel();
    Gems().Change(static_cast<float>(-gems), true);
    // Reported under the translated name, which is what the reports have always had.
    EconomyManager::Instance()->SpendGemEvent(gems, TransactionPlacement::drone_level_upgrade,
                                              EconomyManager::kCurrentBalance,
                                              EventManager::ToEventId(drone.droneName(), "."));
    DroneManager::Instance()->UpdateAllDroneFramesVisual();
    UpdateVisual();
    EventBus::Publish(GameEvents::DroneUpgradeEvent{drone.droneId});
}

void DroneInformationPanel::EquipDrone() {
    DroneManager::Instance()->EquipDrone(currentDroneSO);
    // Swaps the equip button for the equipped mark, as the saved id now matches this drone.
    UpdateVisual();
}

void DronePurchasePanel::Initialize(std::shared_ptr<DroneSO> drone) {
    currentDroneSO = std::move(drone);
    // The drone is stored even when it is already owned, but then neither the panel nor its
    // demonstration starts.
    if (currentDroneSO->IsPurchased()) {
        Log::Info("Drone already purchased, panel will not open!");
        return;
    }
    UpdateUI();
    OpenPanel();
}

void DronePurchasePanel::UpdateUI() {
    if (!currentDroneSO) return;
    float cost = static_cast<float>(currentDroneSO->dronePurchaseCost);
    costText->text = std::to_string(currentDroneSO->dronePurchaseCost);
    bool affordable = Gems().CanIBuy(cost);
    // Set when the panel is filled in, not when the gems change, which is why OnBuyButtonClicked
    // asks again.
    buyButton->interactable = affordable;
    costText->color = affordable ? kWhite : kShort;
    if (buyButtonRenderer) buyButtonRenderer->EnableKeyword(affordable);
    if (droneNameText) droneNameText->text = currentDroneSO->droneName();
    if (droneIcon) droneIcon->sprite = currentDroneSO->droneIconSprite;
}

void DronePurchasePanel::OpenPanel() {
    Transition::Show(Object());
    // ClosePanel ends this demonstration, so the panel should be closed through it rather than by
    // hiding the object.
    FeatureShownManager::Instance()->ShowDemo(*currentDroneSO);
}

void DronePurchasePanel::ClosePanel() {
    Transition::Hide(Object());
    FeatureShownManager::Instance()->Close();
}

void DronePurchasePanel::OnBuyButtonClicked() {
    // Ownership and gems are both checked at the moment of the click, before anything is spent: a
    // second click after a purchase stops here.
    if (!currentDroneSO || currentDroneSO->IsPurchased()) return;
    int cost = currentDroneSO->dronePurchaseCost;
    if (!Gems().CanIBuy(static_cast<float>(cost))) return;
    Gems().Change(static_cast<float>(-cost), true);
    EconomyManager::Instance()->SpendGemEvent(cost, TransactionPlacement::drone_unlock, EconomyManager::kCurrentBalance,
                                              "");
    EventBus::Publish(GameEvents::PurchaseDroneEvent{currentDroneSO->droneId});
    currentDroneSO->SetIsPurchased(true);
    // Keeps the level the player had reached at the purchase, which is separate from the drone's
    // own level.
    currentDroneSO->SetPurchaseLevel(LevelManager::Level());
    ClosePanel();
    // Ownership is saved by now, so the bought drone's card sees the change, fades to its unlocked
    // colour and trades its price for stars and cards.
    DroneManager::Instance()->UpdateAllDroneFramesVisual();
}
