#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class Text;

// One row of a pop-up that tells what a level of a feature adds: lit up to the feature's level, grey above it.
class AbilityDescriptionFrame : public Component {
public:
    static constexpr Color kLit{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

    Ref<Text> descText;
    std::vector<Ref<Image>> starList;
    Ref<Image> borderImage;        // may be empty
    Ref<SceneObject> lockedImage;  // may be empty

    void OpenDescription();
    void CloseDescription();

private:
    void Light(bool lit);
};
