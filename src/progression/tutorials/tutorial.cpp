/*
 * Gives the tutorials their shared controls: the holds on the bottom bar's buttons, bulk switching
 * of other buttons, and the active flag, which lives in the TutorialController singleton rather
 * than in each tutorial.
 */
#include "progression/tutorials/tutorial.h"

#include "core/menu/menu_button.h"
#include "engine/ui/button.h"
#include "progression/tutorials/tutorial_controller.h"

// Without an argument `usable` is null, equals no existing button, and so the whole bar is locked.
void Tutorial::LockBar(Ref<MenuButton> usable) {
    for (const Ref<MenuButton>& button : bottomMenuButtons) {
        button->SetTutorialHold(button == usable ? TutorialHold::Target : TutorialHold::Locked);
    }
}

void Tutorial::UnlockBar() {
    for (const Ref<MenuButton>& button : bottomMenuButtons) button->SetTutorialHold(TutorialHold::None);
}

void Tutorial::SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->interactable = interactable;
    }
}

void Tutorial::SetTutorialActive(bool active) {
    TutorialController::Instance()->tutorialActive = active;
}

bool Tutorial::IsTutorialActive() {
    return TutorialController::Instance()->tutorialActive;
}
