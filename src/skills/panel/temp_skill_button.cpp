/*
 * Colours one card of the family row by whether it is taken and whether it is selected, and passes
 * presses on to the panel. The button must sit below a SkillInformationPanel in the scene, as the
 * panel is looked up among its parents and used unchecked.
 */
#include "skills/panel/temp_skill_button.h"

#include "engine/ui/image.h"
#include "skills/panel/skill_information_panel.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kSlightDarkening = 0.2f;
constexpr float kStrongDarkening = 0.5f;
constexpr float kIconPaleness = 0.4f;
constexpr float kNotTakenOpacity = 0.5f;
}  // namespace

void TempSkillButton::Initiliaze(std::shared_ptr<SkillCard> card) {
    skillCard = card;
    const SkillManager& skills = *SkillManager::Instance();
    const Color baseColor = SkillManager::ColorOf(*card);
    const bool taken = skills.IsTaken(card);
    // Compares pointers, so only the very same card object counts as selected, not an equal copy.
    const bool selected = card == skills.currentSelectedSkillCard;

    skillImage->sprite = card->skillIcon;
    skillImage->color = Lerp(baseColor, kWhite, kIconPaleness);
    selectedImage->color = selectedImage->material.glowColor = baseColor;
    // A taken card has a full border and a slightly darkened inside; otherwise both go a step
    // darker, to 0.2 and 0.5.
    borderImage->color = taken ? baseColor : baseColor.Darkened(kSlightDarkening);
    insideImage->color = baseColor.Darkened(taken ? kSlightDarkening : kStrongDarkening);
    // A selected card is shown solid even before it is taken.
    skillImage->material.opacity = borderImage->material.opacity = taken || selected ? 1 : kNotTakenOpacity;
    for (const auto& arrow : arrows) arrow->color = taken ? arrowTakenColor : arrowNotTakenColor;
    SetShown(selectedImage, selected);
}

void TempSkillButton::OnPress(Vec2) {
    Object().GetInParents<SkillInformationPanel>()->ShowTempSkillCard(skillCard);
}

// Undoes the press by going back to the panel's own card, whichever button was held.
void TempSkillButton::OnRelease() {
    Object().GetInParents<SkillInformationPanel>()->UnShow();
}
