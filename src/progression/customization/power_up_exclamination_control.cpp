#include "progression/customization/power_up_exclamination_control.h"

#include <algorithm>

#include "engine/storage/save.h"
#include "engine/ui/button.h"

void PowerUpExclaminationControl::OnCreated() {
    Get<Button>()->OnClick.Add(this, &PowerUpExclaminationControl::Seen);
}

void PowerUpExclaminationControl::OnEnabled() {
    SetShown(exclamationMarkTransform, std::ranges::any_of(unlockableItems, [](const auto& item) {
                 return item->IsUnlocked() && !Save::Has(SeenKey(*item));
             }));
}

// Locked items get no key, so that they raise the mark again once they unlock.
void PowerUpExclaminationControl::Seen() {
    for (const auto& item : unlockableItems) {
        if (item->IsUnlocked()) Save::SetInt(SeenKey(*item), 1);
    }
    SetShown(exclamationMarkTransform, false);
}
