/*
 * Switches a row between its lit and grey looks through one method, so that stars, glow, border
 * and lock change together.
 */
#include "progression/cards/ability_description_frame.h"

#include "engine/ui/image.h"

void AbilityDescriptionFrame::OpenDescription() {
    Light(true);
}

void AbilityDescriptionFrame::CloseDescription() {
    Light(false);
}

void AbilityDescriptionFrame::Light(bool lit) {
    Color color = lit ? kLit : kGrey;
    // The stars have no empty check, so each entry must be set.
    for (const Ref<Image>& star : starList) {
        star->color = color;
        star->material.glowOn = lit;
    }
    if (borderImage) borderImage->color = color;
    SetShown(lockedImage, !lit);
}
