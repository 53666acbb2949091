#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class AbilityDescriptionFrame;
class Button;
class Feature;
class Image;
class Slider;
class Text;

// What the pop-ups of modules, abilities, ultimates and drones show alike: the name and icon, a row for each level,
// the card progress and the gems of the next level, and whether it can be bought now.
class FeaturePopUp : public Component {
public:
    static constexpr Color kMaxColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr Color kShortColor{1, 0, 0, 1};

    Ref<Image> featureIcon;
    Ref<Text> featureName;
    std::vector<Ref<AbilityDescriptionFrame>> descriptionFrames;  // levels 0 to 4
    Ref<Slider> cardSlider;
    Ref<Text> cardCountText;
    Ref<Text> costText;
    Ref<Button> levelUpButton;

protected:
    // A locked feature shows its rows unlit, yet cards already won for it can level it up.
    void ShowFeature(const Feature& feature, bool locked);
    // Cards held over cards needed: white once there are enough, red while short.
    virtual void ShowCardCount(const Feature& feature);
};
