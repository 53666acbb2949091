/*
 * Keeps one inventory tab open at a time. On start the controller links itself to each tab and
 * opens the first; a click closes the active entry before it activates the new one. Closing and
 * activating switch the panel, its extra objects and the tab's look together, and Select and
 * Deselect animate that look.
 */
#include "progression/inventory/inventory_container_button.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "progression/inventory/deck_slot.h"

namespace {

constexpr float kFocusScale = 1.1f;
constexpr float kFocusTime = 0.1f;
constexpr float kTabTime = 0.15f;
constexpr float kNoPreferredWidth = -1;
constexpr float kQuarterTurn = 90;

InventoryContainerButton& TabOf(const PanelAndButton& entry) {
    return *entry.button->Get<InventoryContainerButton>();
}

}  // namespace

void InventoryContainerButton::Select() {
    selected = true;
    if (inventoryContainerButtonController) inventoryContainerButtonController->ChangeLineColors(lineColors);
    for (const Ref<DeckSlot>& slot : deckSlots) {
        Tweens::Scale(slot->Object(), kFocusScale, kFocusTime).SetEase(Ease::Linear);
        SetShown(slot->unFocusImage, false);
    }
    SetShown(selectionMark, true);
    TweenWidth(defaultPreferredWidth, kSelectedWidth);
    // Stops at the shorter list: three images with two colours tint the first two.
    for (int index = 0; index < Count(selectionImages) && index < Count(selectionColors); ++index) {
        Tweens::Tint(*selectionImages[index], selectionColors[index], kTabTime).SetEase(Ease::InOutSine);
    }
    TurnLastSelectionImage();
}

void InventoryContainerButton::Deselect() {
    // OpenByIndex closes every entry, so tabs that were never open come here too; without this
    // check they would shrink from the selected width.
    if (!selected) return;
    for (const Ref<DeckSlot>& slot : deckSlots) {
        Tweens::Scale(slot->Object(), 1, kFocusTime).SetEase(Ease::Linear);
        SetShown(slot->unFocusImage, true);
    }
    SetShown(selectionMark, false);
    TweenWidth(kSelectedWidth, kNoPreferredWidth);
    selected = false;
}

void InventoryContainerButton::TweenWidth(float from, float to) {
    if (!layoutElement) return;
    // The callback holds its own Ref and tests it at each step, as the element may be gone before
    // the tween ends.
    Ref<LayoutElement> element = layoutElement;
    Tweens::Value(this, from, to, kTabTime, [element](float width) {
        if (element) element->preferredWidth = width;
    }).SetEase(Ease::InOutSine);
}

// A quarter turn about the screen's axis, either way at random, on top of where it stands.
void InventoryContainerButton::TurnLastSelectionImage() {
    if (selectionImages.empty() || !selectionImages.back()) return;
    SceneObject& image = selectionImages.back()->Object();
    float direction = VisualRandom().Value() < 0.5f ? -1.0f : 1.0f;
    // From the quarter it was heading for, should the last turn still be under way.
    float standing = std::round(EulerAngles(image.Rotation()).z / kQuarterTurn) * kQuarterTurn;
    // Caught at 60 on its way to 90, the image gives 60 / 90, which rounds to 1, so standing is 90
    // and the target 0 or 180. Without the rounding it would come to rest between quarters.
    Vec3 to{0, 0, standing + direction * kQuarterTurn};
    Tweens::Rotate(image, to, kTabTime, Tweens::Turn::Beyond360).SetEase(Ease::OutSine);
}

void InventoryContainerButtonController::OnStarted() {
    for (PanelAndButton& entry : panelsAndButtons) {
        TabOf(entry).inventoryContainerButtonController = this;
        // The handler keeps a reference to the entry, and activePanelAndButton a pointer, so
        // panelsAndButtons must not be resized or reordered after this.
        entry.button->OnClick.Add(this, [this, &entry] { OnButtonClicked(entry); });
    }
    OpenByIndex(0);
}

void InventoryContainerButtonController::ChangeLineColors(const std::vector<Color>& colors) {
    for (int index = 0; index < Count(lines) && index < Count(colors); ++index) lines[index]->color = colors[index];
}

void InventoryContainerButtonController::Close(PanelAndButton& entry) {
    entry.panel->SetActive(false);
    TabOf(entry).Deselect();
    for (const Ref<SceneObject>& extra : entry.extraObjects) extra->SetActive(false);
}

void InventoryContainerButtonController::OpenByIndex(int index) {
    for (PanelAndButton& entry : panelsAndButtons) Close(entry);
    // An index outside the list throws here, after everything has been closed.
    ActivatePanel(panelsAndButtons.at(index));
}

void InventoryContainerButtonController::OnButtonClicked(PanelAndButton& entry) {
    // Clicking the open tab changes nothing, so its image does not turn again.
    if (&entry == activePanelAndButton) return;
    if (activePanelAndButton) Close(*activePanelAndButton);
    ActivatePanel(entry);
}

// Closes nothing itself: both callers in this class close the earlier entry first.
void InventoryContainerButtonController::ActivatePanel(PanelAndButton& entry) {
    entry.panel->SetActive(true);
    activePanelAndButton = &entry;
    TabOf(entry).Select();
    for (const Ref<SceneObject>& extra : entry.extraObjects) extra->SetActive(true);
}
