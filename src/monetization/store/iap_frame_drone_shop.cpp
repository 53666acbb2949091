/*
 * Puts a drone's name and pictures on a shop frame or a bundle, through one shared helper.
 */
#include "monetization/store/iap_frame_drone_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "loadout/drones/drone_so.h"

namespace {

void Dress(const DroneSO& drone, Text& name, Image& border, Image& background, Image& shadow) {
    name.text = drone.droneName();
    border.sprite = drone.droneBorderImage;
    // The shadow reuses the background's sprite, so both have the same outline.
    background.sprite = shadow.sprite = drone.droneBackgroundImage;
}

}  // namespace

void IAPFrameDroneShop::OnEnabled() {
    // The base call connects the price and purchase handlers.
    IAPFrame::OnEnabled();
    Dress(*droneSO, *droneNameText, *droneImage, *droneBackgroundImage, *droneShadowImage);
}

void DroneBundleSetter::OnCreated() {
    Dress(*droneSO, *droneNameText, *borderImage, *backgroundImage, *shadowImage);
}
