#pragma once

#include "content/widgets/basics.h"
#include "engine/ui/button.h"

// What a kind of button doesn't have is empty. Put further pictures on `face`, so that they dip with it.
struct ButtonParts {
    Ref<SceneObject> face;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<SceneObject> badge;     // hidden at first
    Ref<SceneObject> selected;  // hidden at first
};
using ButtonWidget = Widget<Button, ButtonParts>;

// The one bright call to action of a screen, 520 x 150.
ButtonWidget SolidButton(SceneObject& parent, std::string name, Caption caption, Color color = Palette::Green);
// Every lesser choice, 400 x 120, with an optional icon on its left.
ButtonWidget OutlineButton(SceneObject& parent, std::string name, Caption caption, Color color = Palette::Cyan,
                           Sprite icon = {});
// An outline button that is paid for with an advertisement.
ButtonWidget AdButton(SceneObject& parent, std::string name, Caption caption, Color color = Palette::Gold);
// The same as a call to action, 760 x 164.
ButtonWidget SolidAdButton(SceneObject& parent, std::string name, Caption caption, Color color = Palette::Gold);

// A currency and an amount, centred together, 300 x 110. Without a currency it shows a store price.
ButtonWidget PriceButton(SceneObject& parent, std::string name, Sprite currency, Color color = Palette::Green);
// A square of 110.
ButtonWidget IconButton(SceneObject& parent, std::string name, Sprite icon, Color color = Palette::Text);
// A tile with a name under it and a badge, for the sides of the main menu.
ButtonWidget FeatureButton(SceneObject& parent, std::string name, Caption caption, Sprite icon, Color color);
// One of a row of tabs, with a badge. `selected` is its lit frame.
ButtonWidget Tab(SceneObject& parent, std::string name, Caption caption, Color color = Palette::Cyan);
// A card that can be tapped, to be filled by the caller.
ButtonWidget CardButton(SceneObject& parent, std::string name, Color accent);
// A button with an empty face.
ButtonWidget TapArea(SceneObject& parent, std::string name);
