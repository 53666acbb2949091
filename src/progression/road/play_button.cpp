/*
 * Follows the pointer each frame to move the button's face and start the game on a tap. A tap
 * counts only if it both began and ended on the button, with nothing blocking it at either moment.
 */
#include "progression/road/play_button.h"

#include <algorithm>

#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "progression/road/level_progress_block.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {
constexpr float kTravelTime = 0.1f;
}  // namespace

void PlayButton::OnStarted() {
    // The resting height is taken from the scene, before any press has moved the face.
    defaultY = face->LocalPosition().y;
}

void PlayButton::Update() {
    if (Input::Pressed() && !IsBlocked() && IsUnderPointer()) SetPressed(true);
    if (!Input::Released() || IsBlocked()) return;

    // Read before SetPressed clears isPressed, or no release would count as a tap.
    const bool tapped = isPressed && IsUnderPointer();
    SetPressed(false);
    if (!tapped) return;
    UIManager::PlayClickFeedback();
    UIManager::Instance()->PressedPlayButton();
}

void PlayButton::SetPressed(bool pressed) {
    isPressed = pressed;
    Tweens::MoveLocalY(*face, pressed ? pressedY : defaultY, kTravelTime).SetEase(Ease::OutSine);
}

bool PlayButton::IsBlocked() const {
    auto isActive = [](const Ref<SceneObject>& blocker) { return blocker->ActiveInHierarchy(); };
    return TutorialController::Instance()->tutorialActive || std::ranges::any_of(blockersTransforms, isActive) ||
           IsPointerOverUI();
}

bool PlayButton::IsUnderPointer() const {
    return Get<UiRect>()->Contains(Input::WorldPosition().Flat());
}

bool PlayButton::IsPointerOverUI() const {
    return std::ranges::any_of(UiSystem::HitTest(Input::ScreenPosition()), [](const Ref<SceneObject>& hit) {
        // The tap areas of the road's blocks can lie under the button, so they must not block it.
        return !hit->Has<PlayButton>() && !hit->Has<ConditionalButtonBlocker>();
    });
}
