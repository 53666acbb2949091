/*
 * Draws the worn pattern, colour pack and trail from the save into preview images, for the
 * customization panel and for the upgrade page. Both listen to the holders' shared selection
 * signal while enabled and redraw everything on each choice, since a holder saves its selection
 * before it raises the signal. The panel also shows the plane's own sprite and keeps a list of its
 * holders, which it needs for redrawing them after a reset.
 */
#include "progression/customization/custimization_panel.h"

#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "plane/stats/plane_profile.h"
#include "progression/customization/custimization_item_holder.h"

namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kOpenOvershoot = 1.3f;

int SelectedPlaneIndex() {
    return Save::GetInt(kSelectedPlaneIndexKey);
}

}  // namespace

const UnlockableItemData* CustomizationPreview::GetSelectedItem(UnlockableItemType itemType) const {
    return FindWornItem(unlockableItemDatas, itemType);
}

void CustomizationPreview::RefreshPreview() {
    // The pattern goes first because it switches its image on or off, and the colour step paints
    // only an active image. With nothing worn of a kind, the null passes through the cast and
    // reaches the step as null.
    CreateOrUpdatePatternPreview(dynamic_cast<const PatternItemData*>(GetSelectedItem(UnlockableItemType::Pattern)));
    ApplyColorPackToPattern(dynamic_cast<const ColorPackItemData*>(GetSelectedItem(UnlockableItemType::ColorPack)));
    ApplyTrailPreview(dynamic_cast<const TrailItemData*>(GetSelectedItem(UnlockableItemType::Trail)));
}

void CustomizationPreview::CreateOrUpdatePatternPreview(const PatternItemData* patternData) {
    if (!patternPreviewImage) return;
    bool shown = patternData && !patternData->patternSprites.empty();
    patternPreviewImage->Object().SetActive(shown);
    if (shown) patternPreviewImage->sprite = patternData->SpriteFor(SelectedPlaneIndex());
}

void CustomizationPreview::ApplyColorPackToPattern(const ColorPackItemData* colorPackData) {
    if (!patternPreviewImage || !patternPreviewImage->Object().ActiveInHierarchy()) return;
    // A missing pack and a pack without a material both fall back to the default, which also
    // clears the paint of an earlier choice.
    patternPreviewImage->material =
        colorPackData && colorPackData->colorMaterial ? *colorPackData->colorMaterial : defaultPlaneMaterial;
}

void CustomizationPreview::ApplyTrailPreview(const TrailItemData* trailData) {
    if (!trailIconImage) return;
    bool shown = trailData && trailData->itemIcon;
    trailIconImage->Object().SetActive(shown);
    if (shown) trailIconImage->sprite = trailData->itemIcon;
}

void CustimizationPanel::OnEnabled() {
    // Starting from zero on each enable makes the panel grow anew every time; the OutBack ease
    // carries it a little past full size before it settles at 1.
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, kOpenSeconds).SetEase(Ease::OutBack, kOpenOvershoot);
    RegisterItemHolders();
    RefreshPreview();
}

void CustimizationPanel::OnDisabled() {
    UnregisterItemHolders();
}

void CustimizationPanel::RegisterItemHolders() {
    // Dropping the earlier registration first keeps a repeated call from subscribing the panel
    // twice.
    UnregisterItemHolders();
    // Inactive holders are listed too, so that a reset also redraws those that are hidden at the
    // moment.
    itemHolders = Object().GetAllInChildren<CustimizationItemHolder>(Include::Inactive);
    CustimizationItemHolder::OnItemSelected().Add(this, &CustimizationPanel::OnItemSelectionChanged);
}

void CustimizationPanel::UnregisterItemHolders() {
    CustimizationItemHolder::OnItemSelected().Remove(this, &CustimizationPanel::OnItemSelectionChanged);
    itemHolders.clear();
}

void CustimizationPanel::OnItemSelectionChanged(const UnlockableItemData&) {
    RefreshPreview();
}

void CustimizationPanel::RefreshPreview() {
    UpdatePlaneVisual();
    CustomizationPreview::RefreshPreview();
}

void CustimizationPanel::UpdatePlaneVisual() {
    if (!previewPlaneImage || planeSprites.empty()) return;
    // The saved index is clamped to the list: with 3 sprites, 5 gives sprite 2 and -1 gives sprite
    // 0. The empty list has already returned, as it has no valid index.
    previewPlaneImage->sprite = planeSprites[ClampInt(SelectedPlaneIndex(), 0, Count(planeSprites) - 1)];
}

void CustimizationPanel::ResetCustomization() {
    Log::Info("Resetting all customization selections...");
    // The flags must be cleared before the holders and the preview redraw, as both read them back
    // from the save. Unlocks are left alone.
    for (const auto& item : unlockableItemDatas) item->SetSelected(false);
    for (const Ref<CustimizationItemHolder>& holder : itemHolders) holder->UpdateVisualState();
    RefreshPreview();
    Log::Info("Customization reset completed!");
}

// The panel opens over this page, so the page follows each choice made there.
void PlaneUpgradePanelCustomization::OnEnabled() {
    CustimizationItemHolder::OnItemSelected().Add(this, &PlaneUpgradePanelCustomization::OnItemSelected);
    RefreshPreview();
}

void PlaneUpgradePanelCustomization::OnDisabled() {
    CustimizationItemHolder::OnItemSelected().Remove(this, &PlaneUpgradePanelCustomization::OnItemSelected);
}
