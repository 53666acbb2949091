#include "core/menu/click_forwarder.h"

#include "engine/platform/log.h"
#include "engine/ui/button.h"

void ClickForwarder::OnTap() {
    const Ref<Button> button = Object().GetInParents<Button>();
    if (!button) return;
    button->OnClick();
    Log::Error("Button Clicked via ClickForwarder name: {}", button->Object().name);
}
