#pragma once

#include "engine/scene/component.h"
#include "progression/customization/unlockable_item_data.h"

class PlaneSkin;

// Dresses a plane in the selected pattern, colours and trail. A null item means none of that kind.
class PlaneCustomizationController : public Component {
public:
    static constexpr int kSelectedPlane = -1;

    UnlockableItems unlockableItemDatas;
    Material defaultPlaneMaterial;
    Ref<PlaneSkin> planeSkin;

    void ApplyAllCustomizations();
    // Puts on exactly these items, whatever the save says, and keeps the kinds that are not among them.
    void RefreshCustomizations(const UnlockableItems& items, int customPlaneIndex);
    void PlaneSkinChanged(PlaneSkin& newSkin);

    void CreateOrUpdatePatternObject(const PatternItemData* patternData, int customPlaneIndex = kSelectedPlane);
    void ApplyColorPack(const ColorPackItemData* colorPackData, bool hasPattern);
    void ApplyTrail(const TrailItemData* trailData);
    const UnlockableItemData* GetSelectedItem(UnlockableItemType itemType) const;

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<SceneObject> patternObject;
    Ref<SceneObject> currentTrail;
};
