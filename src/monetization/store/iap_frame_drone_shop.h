#pragma once

#include <memory>

#include "monetization/store/iap_frame.h"

class DroneSO;
class Image;

// The frame of a drone's card pack, dressed with the drone's name and pictures.
class IAPFrameDroneShop : public IAPFrame {
public:
    std::shared_ptr<DroneSO> droneSO;
    Ref<Text> droneNameText;
    Ref<Image> droneImage;
    Ref<Image> droneBackgroundImage;
    Ref<Image> droneShadowImage;

private:
    void OnEnabled() override;
};

// Dresses one drone in the picture of a bundle.
class DroneBundleSetter : public Component {
public:
    std::shared_ptr<DroneSO> droneSO;
    Ref<Text> droneNameText;
    Ref<Image> borderImage;
    Ref<Image> backgroundImage;
    Ref<Image> shadowImage;

private:
    void OnCreated() override;
};
