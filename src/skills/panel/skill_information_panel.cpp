/*
 * Shows the name, description and colour of one card, and fills a row of buttons with its family.
 * Holding a button in that row describes its card for the moment, and letting go brings back the
 * card the panel was opened with. That works because only Initiliaze changes the remembered card.
 * A null card is logged and leaves the panel as it was.
 */
#include "skills/panel/skill_information_panel.h"

#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/panel/temp_skill_button.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kBackgroundDarkening = 0.8f;
}

void SkillInformationPanel::Initiliaze(std::shared_ptr<SkillCard> skillCard) {
    if (!skillCard) return Log::Error("SkillInformationPanel.Initiliaze: skillCard is null");
    currentSkillCard = skillCard;
    Describe(*skillCard);

    // The row's buttons ask the SkillManager which card is selected, so the selection has to be
    // made before this runs.
    const SkillCards family = SkillManager::Instance()->GetFamilyHierarchy(*skillCard);
    // The smaller count is the limit: a family of six over five buttons shows its first five.
    for (int place = 0; place < std::min(Count(family), Count(tempSkillButtons)); ++place) {
        tempSkillButtons[place]->Initiliaze(family[place]);
    }
}

void SkillInformationPanel::ShowTempSkillCard(const std::shared_ptr<SkillCard>& skillCard) {
    if (!skillCard) return Log::Error("SkillInformationPanel.ShowTempSkillCard: skillCard is null");
    Describe(*skillCard);
}

void SkillInformationPanel::UnShow() {
    if (!currentSkillCard) return Log::Error("SkillInformationPanel.UnShow: currentSkillCard is null");
    Describe(*currentSkillCard);
}

void SkillInformationPanel::Describe(const SkillCard& card) {
    skillNameText->text = card.GetSkillName();
    skillDescriptionText->text = card.GetDescription();
    ApplyColor(SkillManager::ColorOf(card));
}

void SkillInformationPanel::ApplyColor(Color color) {
    // The name, the panel and its glow share the full colour, while the background takes a much
    // darker shade that keeps the text readable.
    skillNameText->color = panelImage->color = panelImage->material.glowColor = color;
    skillPanelBGImage->color = color.Darkened(kBackgroundDarkening);
}
