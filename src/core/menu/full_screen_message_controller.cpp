/*
 * Switches the overlay between spinner, message and hidden; each public call passes through Show,
 * which sets all three objects, so nothing stays on from the state before.
 */
#include "core/menu/full_screen_message_controller.h"

#include "engine/ui/text.h"

void FullScreenMessageController::EnableFullScreenMessage() {
    Show(true, false);
}

void FullScreenMessageController::EnableFullScreenMessage(const std::string& message) {
    Show(false, true);
    messageText->text = message;
}

void FullScreenMessageController::DisableFullScreenMessage() {
    Show(false, false);
}

void FullScreenMessageController::Show(bool spinner, bool message) {
    SetShown(loadingImage, spinner);
    SetShown(messagePanel, spinner || message);
    SetShown(messageText, message);
}
