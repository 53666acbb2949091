/*
 * Dresses a button in the icon, name, colour and rank of one card, and hands that card to the
 * SkillManager when the button is selected. The card must not be null.
 */
#include "skills/panel/skill_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kInnerDarkening = 0.4f;
constexpr float kIconPaleness = 0.25f;
constexpr float kLift = 44;
constexpr float kLiftTime = 0.12f;
}  // namespace

void SkillButton::Initiliaze(std::shared_ptr<SkillCard> skillCard) {
    currentSkillCard = skillCard;
    skillIcon->sprite = skillCard->skillIcon;
    nameText->text = skillCard->GetSkillName();
    // A button used for an earlier offer may still be raised and marked.
    UnSelect();

    const Color baseColor = SkillManager::ColorOf(*skillCard);
    skillIcon->color = Lerp(baseColor, kWhite, kIconPaleness);
    borderLine->color = selectedImage->color = baseColor;
    innerBG->color = baseColor.Darkened(kInnerDarkening);
    for (int pip = 0; pip < Count(rankPoints); ++pip) {
        // A level 2 card shows pips 0 and 1 and hides the rest.
        SetShown(rankPoints[pip], pip < skillCard->Level());
        rankPoints[pip]->color = baseColor;
    }
}

// Marks this button alone; another one stays marked until its own UnSelect is called.
void SkillButton::Selected() {
    Mark(true);
    SkillManager::Instance()->SelectCard(currentSkillCard);
}

void SkillButton::Mark(bool selected) {
    SetShown(selectedImage, selected);
    // The targets are fixed heights, so marking twice doesn't lift the body twice. Unscaled time
    // keeps it moving while the game's time stands still.
    Tweens::MoveLocalY(*body, selected ? kLift : 0, kLiftTime).Unscaled();
}
