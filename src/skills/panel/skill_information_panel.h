#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class SkillCard;
class TempSkillButton;
class Text;

// Says what the selected card does, over a row of all the cards of its family.
class SkillInformationPanel : public Component {
public:
    Ref<Text> skillNameText;
    Ref<Text> skillDescriptionText;
    std::vector<Ref<TempSkillButton>> tempSkillButtons;
    Ref<Image> panelImage;
    Ref<Image> skillPanelBGImage;

    void Initiliaze(std::shared_ptr<SkillCard> skillCard);
    void ShowTempSkillCard(const std::shared_ptr<SkillCard>& skillCard);  // until UnShow
    void UnShow();
    void ApplyColor(Color color);

private:
    void Describe(const SkillCard& card);

    std::shared_ptr<SkillCard> currentSkillCard;
};
