#pragma once

#include <memory>

#include "engine/scene/component.h"

class Image;
class SkillCard;
class Text;

// One card of an offer, in the colour of its level.
class SkillButton : public Component {
public:
    std::shared_ptr<SkillCard> currentSkillCard;
    Ref<SceneObject> body;  // rises while the card is selected
    Ref<Image> skillIcon;
    Ref<Text> nameText;
    Ref<Image> selectedImage;
    Ref<Image> borderLine;
    Ref<Image> innerBG;
    std::vector<Ref<Image>> rankPoints;

    void Initiliaze(std::shared_ptr<SkillCard> skillCard);
    void Selected();
    void UnSelect() { Mark(false); }

private:
    void Mark(bool selected);
};
