/*
 * Passes presses, releases and taps to the button that Target looks up afresh for each event;
 * without a button the event is dropped.
 */
#include "core/menu/click_forwarder.h"

#include "engine/platform/log.h"
#include "engine/ui/button.h"

Ref<Button> ClickForwarder::Target() const {
    return Object().GetInParents<Button>();
}

void ClickForwarder::OnPress(Vec2 point) {
    // A button that could not be pressed itself does not dip.
    if (const Ref<Button> button = Target(); button && button->IsUsable()) button->OnPress(point);
}

// Sent without a usable check, so a button disabled in mid-press still gets its release.
void ClickForwarder::OnRelease() {
    if (const Ref<Button> button = Target()) button->OnRelease();
}

void ClickForwarder::OnTap() {
    const Ref<Button> button = Target();
    if (!button) return;
    button->OnClick();
    Log::Error("Button Clicked via ClickForwarder name: {}", button->Object().name);
}
