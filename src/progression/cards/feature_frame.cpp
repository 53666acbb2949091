/*
 * Draws a feature's card in its locked or unlocked look. InitFrame asks the derived frame for its
 * feature and stores whether it is unlocked; the equipped mark and the list's badges then go by
 * that stored value, so InitFrame has to run before them.
 */
#include "progression/cards/feature_frame.h"

#include "core/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/cards/feature.h"

namespace {
constexpr Color kFaded{1, 1, 1, 0.5f};
}

std::string CardProgressText(const Feature& feature) {
    // The top level has no next need to count towards.
    if (feature.IsMaxed()) return "MAX";
    return fmt::format("{}/{}", feature.GetCardCount(), feature.GetCardCountForLevelUp());
}

void FeatureFrame::InitFrame() {
    const Feature& feature = Shown();
    featureImage->sprite = feature.Icon();
    nameText->text = feature.TranslatedName();
    // Stored rather than asked for again later, so a card keeps its old state until the next
    // InitFrame, which also runs whenever the card is enabled.
    unlocked = feature.IsUnlocked();

    featureImage->color = unlocked ? kWhite : kFaded;
    nameText->color = unlocked ? kWhite : kFaded;
    featureImage->material.greyscale = !unlocked;
    if (frameImage) frameImage->sprite = unlocked ? unloctedSprite : locktedSprite;
    if (selectButton) selectButton->interactable = unlocked;
    SetShown(lockedImage, !unlocked);
    SetShown(sliderArea, unlocked);
    if (!unlocked) {
        // The unlock level is an index from 0, so an index of 4 is shown as level 5.
        lockedText->text =
            fmt::format("{} {}", Localization::GetTranslation("Generic.Level"), feature.UnlockLevel() + 1);
        // MarkUpgradable and MarkUnseen skip locked cards, so any badges left on have to be
        // cleared here.
        ToggleEquipped(false);
        ToggleExclamation(false);
        ToggleNew(false);
        return;
    }

    int level = feature.GetLevel();
    // Levels start at 0 and the comparison includes the level itself: level 0 shows one star and
    // level 4 shows five.
    for (int star = 0; star < Count(stars); ++star) SetShown(stars[star], star <= level);
    // A card in a list always counts its cards against the last need, also at the top level; only the pop-ups say MAX.
    cardSlider->maxValue = static_cast<float>(feature.GetCardCountForLevelUp());
    cardSlider->SetValue(static_cast<float>(feature.GetCardCount()));
    sliderText->text = fmt::format("{}/{}", feature.GetCardCount(), feature.GetCardCountForLevelUp());
}

void FeatureFrame::ToggleEquipped(bool isEquipped) {
    SetShown(checkImage, isEquipped && unlocked);
}
