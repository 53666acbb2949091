/*
 * Builds the two places where the plane's looks are seen: a pop-up with a preview and a row of
 * items for each kind, and an overlay on the plane's page. Both work from the item list held by
 * the player's PlaneCustomizationController, so the holders, the preview, the overlay and the
 * exclamation mark all refer to the same items. The player's plane and the upgrade controller with
 * its plane image must therefore be built first.
 */
#include "content/progression/customization_panel.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/ui/transition.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/customization/custimization_item_holder.h"
#include "progression/customization/custimization_panel.h"
#include "progression/customization/plane_customization_controller.h"
#include "progression/customization/power_up_exclamination_control.h"

namespace {

// Four holders with gaps of 24 take 4 * 196 + 72 = 856 of the row's 900 units; a fifth item of one
// kind would need 1076 and not fit.
constexpr float kHolderSize = 196;
constexpr float kPreviewSize = 460;
constexpr float kSectionHeight = 330;

struct Section {
    UnlockableItemType type;
    const char* title;
    Color color;
};

// The sections appear from top to bottom in this order. An item whose type is missing here gets no
// holder.
constexpr Section kSections[] = {{UnlockableItemType::ColorPack, "Customization.Colours", Palette::Gold},
                                 {UnlockableItemType::Pattern, "Customization.Patterns", Palette::Cyan},
                                 {UnlockableItemType::Trail, "Customization.Trails", Palette::Magenta}};

void BuildHolder(SceneObject& row, const std::shared_ptr<UnlockableItemData>& item, Color color) {
    auto card = CardButton(row, item->itemId, color).Size(kHolderSize, kHolderSize);
    auto& holder = card.Add<CustimizationItemHolder>();
    holder.itemData = item;
    holder.button = card;
    holder.imageHolder = Icon(*card.face, "Icon", item->itemIcon, 130);
    holder.lockIcon = Icon(*card.face, "Lock", "icons/lock", 56, Palette::Dim).At(Anchor::BottomRight, -36, 36);
    // The ring and the check share one parent, so a single reference shows or hides both.
    auto worn = Box(*card.face, "Selected").Fill();
    SelectionRing(worn, Palette::Green).Fill(-6);
    Icon(worn, "Check", "icons/check", 56, Palette::Green).At(Anchor::TopRight, -34, -34);
    holder.selectionIcon = worn;
}

void BuildPreview(SceneObject& body, CustimizationPanel& panel, const PlaneUpgradeControllerABV& planes) {
    auto stage = Box(body, "Preview").Size(kPreviewSize, kPreviewSize).At(Anchor::Top, 0, -kPreviewSize / 2);
    Halo(stage, kPreviewSize * 1.4f, Palette::Violet.WithAlpha(0.2f));
    panel.previewPlaneImage = Picture(stage, "Plane", {}).Fill(40);
    // The pattern has the same inset as the plane and is created after it, so it lies exactly over
    // the plane.
    panel.patternPreviewImage = Picture(stage, "Pattern", {}).Fill(40).Hidden();
    panel.trailIconImage = Icon(stage, "Trail", {}, 120).At(Anchor::Bottom, 0, -20).Hidden();
    // The pictures follow the order of `planeProfiles`, so one index serves both lists.
    for (const auto& profile : planes.planeProfiles) panel.planeSprites.push_back(profile->planeIcon);
}

// The pattern over the plane of the upgrade page, and the worn trail under the button that opens the looks: the
// plane's own flames take the place where a trail would show.
void DressUpgradePage(SceneObject& page, const PlaneUpgradeControllerABV& planes, const UnlockableItems& items) {
    // The pattern is added to the parent of the plane's image, as a later sibling, so that it is
    // drawn over the image. The image must have a parent.
    SceneObject& plane = *planes.planeImage->Object().Parent();
    auto& preview = plane.Add<PlaneUpgradePanelCustomization>();
    preview.unlockableItemDatas = items;
    preview.patternPreviewImage = Picture(plane, "Pattern", {}).Fill().Hidden();
    // Placed 140 units below the button that opens the looks, which sits at -400 on the same side.
    preview.trailIconImage = Icon(page, "WornTrail", {}, 100).At(Anchor::TopRight, -90, -540).Hidden();
}

}  // namespace

void BuildCustomizationPanel(MainScene& scene) {
    // The locator must already know the player's plane, and that plane must carry the controller;
    // neither is checked.
    const UnlockableItems& items =
        scene.The<PlaneLocator>().playerPlaneTransform->Get<PlaneCustomizationController>()->unlockableItemDatas;
    const auto& planes = scene.The<PlaneUpgradeControllerABV>();
    DressUpgradePage(scene.planePage, planes, items);

    auto popUp = PopUp(scene.popUps, "CustomizationPanel", Tr("Customization.Title"), {1000, 1900}, Palette::Violet);
    auto content = Box(*popUp.body, "Looks").Fill();
    auto& panel = content.Add<CustimizationPanel>();
    panel.unlockableItemDatas = items;
    BuildPreview(content, panel, planes);

    // `top` is the distance from the top of the content to the next section. It starts at 460 +
    // 110 = 570, which centres the first section at -570 - 165 = -735, and after three sections it
    // stands at 1560.
    float top = kPreviewSize + 110;  // room for the trail under the plane
    for (const Section& section : kSections) {
        auto block =
            Box(content, section.title).Size(920, kSectionHeight).At(Anchor::Top, 0, -top - kSectionHeight / 2);
        Label(block, "Title", Tr(section.title), 40, section.color).Size(900, 56).At(Anchor::Top, 0, -28);
        // The row begins 76 below the section's top, under the title, and ends at 76 + 196 = 272,
        // which leaves 58 before the next section.
        auto row = Row(block, "Items", 24).Size(900, kHolderSize).At(Anchor::Top, 0, -76 - kHolderSize / 2);
        for (const auto& item : items) {
            if (item->itemType == section.type) BuildHolder(row, item, section.color);
        }
        top += kSectionHeight;
    }

    auto open = IconButton(scene.planePage, "Looks", "icons/palette", Palette::Violet).At(Anchor::TopRight, -90, -400);
    open.OnClick(*popUp, [panel = Ref<SceneObject>(popUp)] { Transition::Show(*panel); });
    auto& mark = open.Add<PowerUpExclaminationControl>();
    mark.unlockableItems = items;
    // The badge starts hidden, and the component beside the button's click handler gets it
    // together with the items.
    mark.exclamationMarkTransform = Badge(*open.face).At(40, 40).Hidden();
}
