#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/pointer_target.h"

class Image;
class SkillCard;

// One card in the family row of a SkillInformationPanel, which describes it for as long as it is held.
class TempSkillButton : public PointerTarget {
public:
    Ref<Image> insideImage;
    Ref<Image> borderImage;
    Ref<Image> skillImage;
    Ref<Image> selectedImage;
    std::vector<Ref<Image>> arrows;  // lead on to the next card
    Color arrowTakenColor;
    Color arrowNotTakenColor;

    void Initiliaze(std::shared_ptr<SkillCard> card);

    void OnPress(Vec2 point) override;
    void OnRelease() override;

private:
    std::shared_ptr<SkillCard> skillCard;
};
