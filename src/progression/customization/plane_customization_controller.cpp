/*
 * Puts the selected looks on the plane in the scene: a pattern as a child object of the skin, a
 * material on the pattern or the skin, and a trail at the skin's trail point. The player's choices
 * are read from the save when the game starts and whenever the skin changes, while
 * RefreshCustomizations wears a given list instead. Each pattern or trail replaces the one before
 * it, and the two private references track what is worn now.
 */
#include "progression/customization/plane_customization_controller.h"

#include "core/layers.h"
#include "core/run/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/save.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_profile.h"

namespace {

// Takes the reference itself, so that clearing it here also empties the caller's field, and later
// tests of patternObject find nothing worn.
void TakeOff(Ref<SceneObject>& worn) {
    if (!worn) return;
    worn->SetActive(false);
    worn->Destroy();
    worn = nullptr;
}

}  // namespace

void PlaneCustomizationController::OnCreated() {
    // Finds the skin even if it is inactive, so that there is one to dress before the first change
    // is announced.
    planeSkin = Object().GetInChildren<PlaneSkin>(Include::Inactive);
    Get<PlaneSkinController>()->OnPlaneSkinChanged.Add(this, &PlaneCustomizationController::PlaneSkinChanged);
}

void PlaneCustomizationController::OnStarted() {
    GameManager::Instance()->OnGameStart.Add(this, &PlaneCustomizationController::ApplyAllCustomizations);
}

void PlaneCustomizationController::PlaneSkinChanged(PlaneSkin& newSkin) {
    // The new skin must be stored first, because the pattern and the trail are attached to
    // whatever planeSkin points at.
    planeSkin = newSkin;
    ApplyAllCustomizations();
}

const UnlockableItemData* PlaneCustomizationController::GetSelectedItem(UnlockableItemType itemType) const {
    return FindWornItem(unlockableItemDatas, itemType);
}

void PlaneCustomizationController::ApplyAllCustomizations() {
    auto* pattern = dynamic_cast<const PatternItemData*>(GetSelectedItem(UnlockableItemType::Pattern));
    // The pattern comes before the colours, which are painted on the object made here.
    CreateOrUpdatePatternObject(pattern);
    ApplyColorPack(dynamic_cast<const ColorPackItemData*>(GetSelectedItem(UnlockableItemType::ColorPack)), pattern);
    ApplyTrail(dynamic_cast<const TrailItemData*>(GetSelectedItem(UnlockableItemType::Trail)));
}

void PlaneCustomizationController::RefreshCustomizations(const UnlockableItems& items, int customPlaneIndex) {
    // The opponent's model is switched without any announcement.
    if (auto shown = Get<PlaneSkinController>()->currentPlaneSkin) planeSkin = shown;

    // Items are worn in list order, and colours go on the pattern worn by then, so a pattern
    // belongs ahead of its colour pack.
    for (const auto& item : items) {
        if (auto* pattern = dynamic_cast<const PatternItemData*>(item.get())) {
            CreateOrUpdatePatternObject(pattern, customPlaneIndex);
        } else if (auto* colors = dynamic_cast<const ColorPackItemData*>(item.get())) {
            ApplyColorPack(colors, static_cast<bool>(patternObject));
        } else if (auto* trail = dynamic_cast<const TrailItemData*>(item.get())) {
            ApplyTrail(trail);
        }
    }
}

void PlaneCustomizationController::CreateOrUpdatePatternObject(const PatternItemData* patternData,
                                                               int customPlaneIndex) {
    // The old pattern goes before the check, so that a null item or one without sprites leaves the
    // plane bare.
    TakeOff(patternObject);
    if (!patternData || patternData->patternSprites.empty()) return;

    // The default of -1 means the plane chosen in the save; another index, such as 2, is used as
    // given and clamped later by SpriteFor.
    int planeIndex = customPlaneIndex == kSelectedPlane ? Save::GetInt(kSelectedPlaneIndexKey) : customPlaneIndex;
    patternObject = planeSkin->Object().AddChild("PatternObject");
    patternObject->Add<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = patternData->SpriteFor(planeIndex);
        renderer.sortingLayer = SortingLayers::Plane;
        renderer.sortingOrder = 1;
    });
}

void PlaneCustomizationController::ApplyColorPack(const ColorPackItemData* colorPackData, bool hasPattern) {
    // A pattern without sprites makes no object, so hasPattern alone does not decide: the skin is
    // then painted instead.
    SceneObject& painted = hasPattern && patternObject ? *patternObject : planeSkin->Object();
    if (auto renderer = painted.Get<SpriteRenderer>()) {
        renderer->material =
            colorPackData ? colorPackData->colorMaterial.value_or(defaultPlaneMaterial) : defaultPlaneMaterial;
    }
}

void PlaneCustomizationController::ApplyTrail(const TrailItemData* trailData) {
    TakeOff(currentTrail);
    // The old trail is already off, so a null item, a missing prefab or a skin without a trail
    // point ends with no trail.
    if (!trailData || !trailData->trailPrefab || !planeSkin->trailPoint) return;

    currentTrail = Instantiate(trailData->trailPrefab, planeSkin->trailPoint);
    currentTrail->SetLocalPosition({});
    currentTrail->SetLocalRotation(RotationFromEuler({-90, 0, 0}));
}
