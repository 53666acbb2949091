#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/cards/feature.h"

class Button;
class Feature;
class Image;
class Slider;
class Text;

// A card of the inventory's lists: the icon, name, level stars and card progress of one feature, or a lock and the
// level that opens it. The kinds say which feature they show and what a tap does.
class FeatureFrame : public Component {
public:
    std::vector<Ref<SceneObject>> stars;  // one for each level
    Ref<Image> featureImage;
    Ref<Image> frameImage;
    Ref<Text> nameText;
    Ref<Text> lockedText;
    Ref<Slider> cardSlider;
    Ref<Text> sliderText;
    Ref<SceneObject> sliderArea;
    Ref<SceneObject> checkImage;  // equipped
    Ref<SceneObject> lockedImage;
    Ref<SceneObject> newImage;
    Ref<SceneObject> exclamation;  // can be levelled up
    Ref<Button> selectButton;
    Sprite unloctedSprite;
    Sprite locktedSprite;

    bool unlocked = false;

    virtual const Feature& Shown() const = 0;
    virtual bool Seen() const = 0;  // its pop-up has been opened
    virtual void Select() = 0;      // the card's button

    void InitFrame();
    void ToggleExclamation(bool isActive) { SetShown(exclamation, isActive); }
    void ToggleNew(bool isActive) { SetShown(newImage, isActive); }
    void ToggleEquipped(bool isEquipped);  // only an unlocked card shows it

protected:
    void OnEnabled() override { InitFrame(); }
};

// "12/20", or "MAX" at the top level.
std::string CardProgressText(const Feature& feature);

// The badges of a list: each unlocked card shows whether it can be levelled up now, or has not been looked at yet. They
// answer whether any card does.
template <class Frame>
bool MarkUpgradable(const std::vector<Ref<Frame>>& frames) {
    bool any = false;
    for (const Ref<Frame>& frame : frames) {
        if (!frame->unlocked) continue;
        bool upgradable = frame->Shown().CanLevelUp();
        frame->ToggleExclamation(upgradable);
        any = any || upgradable;
    }
    return any;
}

template <class Frame>
bool MarkUnseen(const std::vector<Ref<Frame>>& frames) {
    bool any = false;
    for (const Ref<Frame>& frame : frames) {
        if (!frame->unlocked) continue;
        frame->ToggleNew(!frame->Seen());
        any = any || !frame->Seen();
    }
    return any;
}
