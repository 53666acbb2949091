#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/customization/unlockable_item_data.h"

class CustimizationItemHolder;
class Image;

// A picture of the plane in the looks that it wears: the pattern over it, painted by the colour pack, and the trail's
// icon. Without a pattern the colour pack has no picture.
class CustomizationPreview : public Component {
public:
    Ref<Image> patternPreviewImage;
    Ref<Image> trailIconImage;
    Material defaultPlaneMaterial;
    UnlockableItems unlockableItemDatas;

    virtual void RefreshPreview();
    const UnlockableItemData* GetSelectedItem(UnlockableItemType itemType) const;
    void CreateOrUpdatePatternPreview(const PatternItemData* patternData);
    void ApplyColorPackToPattern(const ColorPackItemData* colorPackData);
    void ApplyTrailPreview(const TrailItemData* trailData);
};

// The customization panel: a grid of the items, and the plane as it will fly.
class CustimizationPanel : public CustomizationPreview {
public:
    Ref<Image> previewPlaneImage;
    std::vector<Sprite> planeSprites;  // by plane model
    std::vector<Ref<CustimizationItemHolder>> itemHolders;

    void RegisterItemHolders();
    void UnregisterItemHolders();
    void OnItemSelectionChanged(const UnlockableItemData& itemData);
    void RefreshPreview() override;
    void UpdatePlaneVisual();
    void ResetCustomization();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// The same picture on the plane's upgrade page, over the plane that the page shows.
class PlaneUpgradePanelCustomization : public CustomizationPreview {
public:
    void OnCustomizationChanged() { RefreshPreview(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnItemSelected(const UnlockableItemData&) { OnCustomizationChanged(); }
};
