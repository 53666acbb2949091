/*
 * When rewards are free, clears the colours of the badge's images and texts on enabling, and never
 * restores them.
 */
#include "monetization/ads/ad_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_control_manager.h"

void AdIcon::OnEnabled() {
    if (!AdsControlManager::Instance()->AreRewardsFree()) return;
    for (const auto& image : Object().GetAllInChildren<Image>()) image->color = kTransparent;
    for (const auto& text : Object().GetAllInChildren<Text>()) text->color = kTransparent;
}
