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

namespace {
constexpr Color kEnoughCards = Color::Hex(0x4DFF9A);
}

void FeaturePopUp::ShowFeature(const Feature& feature, bool locked) {
    featureIcon->sprite = feature.Icon();
    featureName->text = feature.TranslatedName();

    int level = feature.GetLevel();
    for (int row = 0; row < Count(descriptionFrames); ++row) {
        AbilityDescriptionFrame& frame = *descriptionFrames[row];
        frame.descText->text = Localization::GetTranslation(feature.DescriptionKey(row));
        if (!locked && row <= level) {
            frame.OpenDescription();
        } else {
            frame.CloseDescription();
        }
    }

    levelUpButton->interactable = !locked && feature.CanLevelUp();
    cardCountText->text = CardProgressText(feature);
    if (feature.IsMaxed()) {
        costText->text = "MAX";
        costText->color = kMaxColor;
        cardCountText->color = kMaxColor;
        cardSlider->maxValue = 1;
        cardSlider->SetValue(1);
        return;
    }
    float cost = feature.GetGemCountForLevelUp();
    costText->text = fmt::format("{:.0f}", cost);
    costText->color = EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(cost) ? kWhite : kShortColor;
    bool enoughCards = feature.HasEnoughCards(0);
    cardCountText->color = enoughCards ? kEnoughCards : kShortColor;
    cardSlider->maxValue = static_cast<float>(feature.GetCardCountForLevelUp());
    cardSlider->SetValue(static_cast<float>(feature.GetCardCount()));
}
