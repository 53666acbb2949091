/*
 * Shows a bar button as locked, unlocked or selected. Two separate states decide whether it can be
 * pressed, its own lock and the tutorial's hold, and each change of either goes through
 * ApplyLocks. Selection changes only the look: Animate tints the images and the name and tweens
 * the width.
 */
#include "core/menu/menu_button.h"

#include "core/localization/localization.h"
#include "core/run/level_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace {
constexpr float kSwitchTime = 0.15f;
constexpr float kSelectedWidth = 100;
constexpr float kWidthLeftToLayout = -1;
}  // namespace

void MenuButton::OnCreated() {
    // Done on creation, as MenuButtonController may select this button in its OnStarted, and
    // hiding the marker later would undo that.
    SetShown(selectedTransform, false);
}

void MenuButton::OnStarted() {
    if (LevelManager::Level() < unlockedLevel) LockButton(false);
}

void MenuButton::LockButton(bool hideUnlockLevel) {
    ShowLock(true);
    if (hideUnlockLevel) SetShown(lockText, false);
    // unlockedLevel counts from 0 but the text counts from 1: index 4 reads as level 5.
    lockText->text = fmt::format("{} {}", Localization::GetTranslation("Generic.Level"), unlockedLevel + 1);
    SetShown(selectedTransform, false);
}

void MenuButton::Unlock() {
    ShowLock(false);
    lockText->text.clear();
}

void MenuButton::ShowLock(bool lock) {
    locked = lock;
    SetShown(lockObj, lock);
    SetShown(transparencyImage, lock);
    for (const auto& element : buttonElements) SetShown(element, !lock);
    ApplyLocks();
}

void MenuButton::SetTutorialHold(TutorialHold hold) {
    tutorialHold = hold;
    ApplyLocks();
}

void MenuButton::ApplyLocks() {
    Get<Button>()->interactable =
        tutorialHold == TutorialHold::Target || (!locked && tutorialHold != TutorialHold::Locked);
}

void MenuButton::Select() {
    // The first image's colour tells the state, so a repeated call does not restart the tweens.
    // The list must hold an image, since at(0) throws on an empty one.
    if (images.at(0)->color != unselectedColor) return;
    Animate(selectedColor, defaultPreferredWidth, kSelectedWidth);
    SetShown(selectedTransform, true);
}

void MenuButton::DeSelect() {
    if (images.at(0)->color != selectedColor) return;
    Animate(unselectedColor, kSelectedWidth, kWidthLeftToLayout);
    SetShown(selectedTransform, false);
}

void MenuButton::Animate(Color color, float fromWidth, float toWidth) {
    for (const auto& image : images) Tweens::Tint(*image, color, kSwitchTime);
    Tweens::Tint(*nameText, color, kSwitchTime);
    Tweens::Value(this, fromWidth, toWidth, kSwitchTime, [this](float width) {
        Get<LayoutElement>()->preferredWidth = width;
    }).SetEase(Ease::InOutSine);
}
