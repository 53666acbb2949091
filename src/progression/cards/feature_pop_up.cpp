/*
 * Fills the pop-up from one feature in a single pass: icon and name, then the description rows,
 * then price, card count and slider. A maxed feature leaves early, before any price is read. Only
 * a feature that can still rise has its card text drawn by the virtual ShowCardCount, so an
 * override has no say over the maxed look.
 */
#include "progression/cards/feature_pop_up.h"

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/cards/ability_description_frame.h"
#include "progression/cards/feature.h"
#include "progression/cards/feature_frame.h"

void FeaturePopUp::ShowFeature(const Feature& feature, bool locked) {
    featureIcon->sprite = feature.Icon();
    featureName->text = feature.TranslatedName();

    int level = feature.GetLevel();
    for (int row = 0; row < Count(descriptionFrames); ++row) {
        AbilityDescriptionFrame& frame = *descriptionFrames[row];
        frame.descText->text = Localization::GetTranslation(feature.DescriptionKey(row));
        // Levels count from 0: a feature at level 2 opens rows 0, 1 and 2 and closes the rest. A
        // locked one opens none.
        if (!locked && row <= level) {
            frame.OpenDescription();
        } else {
            frame.CloseDescription();
        }
    }

    levelUpButton->interactable = feature.CanLevelUp();
    if (feature.IsMaxed()) {
        costText->text = Localization::GetTranslation("Generic.Max");
        costText->color = kMaxColor;
        cardCountText->text = CardProgressText(feature);
        cardCountText->color = kWhite;
        // No next level sets a card target here, so the bar is drawn full as 1 of 1.
        cardSlider->maxValue = 1;
        cardSlider->SetValue(1);
        return;
    }
    float cost = feature.GetGemCountForLevelUp();
    costText->text = fmt::format("{:.0f}", cost);
    costText->color = EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(cost) ? kWhite : kShortColor;
    ShowCardCount(feature);
    cardSlider->maxValue = static_cast<float>(feature.GetCardCountForLevelUp());
    cardSlider->SetValue(static_cast<float>(feature.GetCardCount()));
}

void FeaturePopUp::ShowCardCount(const Feature& feature) {
    cardCountText->text = CardProgressText(feature);
    cardCountText->color = feature.HasEnoughCards(0) ? kWhite : kShortColor;
}
