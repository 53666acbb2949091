#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "loadout/drones/drone_so.h"
#include "progression/cards/feature_pop_up.h"

class Button;
class ShineAnimationWithIndepentTimeScale;
class Image;
class Slider;
class Text;

// A card of the drone list: the price and a buy button while the drone is not owned, its level, cards and whether it
// is equipped once it is.
class DroneFrame : public Component {
public:
    static constexpr Color kLockedCardColor{0.635f, 0.635f, 0.635f, 1};

    std::shared_ptr<DroneSO> droneSO;
    Ref<Text> droneNameText;
    Ref<Text> cardCountText;
    Ref<Text> costText;
    Ref<Slider> progressSlider;
    Ref<SceneObject> starHolder;
    std::vector<Ref<SceneObject>> starTransforms;
    Ref<SceneObject> equippedTransform;
    Ref<Image> droneImage;
    Ref<Image> cardImage;  // tinted by ownership
    Ref<SceneObject> sliderAndCardHolder;
    Ref<SceneObject> newTransform;
    Ref<SceneObject> exclamationTransform;
    Ref<SceneObject> buyButtonTransform;
    Ref<ShineAnimationWithIndepentTimeScale> buyButtonRenderer;  // shines while the gems can pay
    bool wasUnlocked = false;
    Color lockedCardColor = kLockedCardColor;
    Color unlockedCardColor = kWhite;

    void Initiliaze(std::shared_ptr<DroneSO> drone);
    void UpdateVisual();
    void SelectDrone();

private:
    void OnStarted() override;
    void LockUpdateVisual();
    void UnlockUpdateVisual();
    void SetCardColor(bool isUnlocked, bool animated);

    Tween cardColorTween;
};

// The pop-up of an owned drone: what each level adds, its cards and price, level-up and equip.
class DroneInformationPanel : public FeaturePopUp {
public:
    Ref<SceneObject> equipButton;
    Ref<SceneObject> equippedTransform;
    std::shared_ptr<DroneSO> currentDroneSO;

    void Initiliaze(std::shared_ptr<DroneSO> drone);
    void UpdateVisual();
    void UpgradeDrone();
    void EquipDrone();

private:
    void OnStarted() override;
};

// The pop-up of a drone not yet owned: its price, and the drone at work in the demonstration view.
class DronePurchasePanel : public Component {
public:
    Ref<Button> buyButton;
    Ref<ShineAnimationWithIndepentTimeScale> buyButtonRenderer;
    Ref<Text> costText;
    Ref<Text> droneNameText;  // may be empty
    Ref<Image> droneIcon;     // may be empty
    std::shared_ptr<DroneSO> currentDroneSO;

    void Initialize(std::shared_ptr<DroneSO> drone);
    void UpdateUI();
    void OpenPanel();
    void ClosePanel();
    void OnBuyButtonClicked();
};
