#pragma once

#include <vector>

#include "content/widgets/basics.h"
#include "engine/ui/slider.h"

// The red "!" on its parent's top right corner.
Widget<UiRect> Badge(SceneObject& parent);

struct BarParts {
    Ref<Image> fill;
    Ref<Text> label;  // over the bar, empty at first
};
// A rounded progress bar, 600 x 36.
Widget<Slider, BarParts> Bar(SceneObject& parent, std::string name, Color color);

struct IconAndLabel {
    Ref<Image> icon;
    Ref<Text> label;
};
// An icon and a text beside it, centred together.
Widget<UiRect, IconAndLabel> Amount(SceneObject& parent, std::string name, Sprite icon, float fontSize = 40);
// A clock and the time left, on a sunken plate of 420 x 64.
Widget<UiRect, IconAndLabel> Timer(SceneObject& parent, std::string name = "Timer");
// A card of 200 x 230 with an icon over an amount.
Widget<Image, IconAndLabel> RewardSlot(SceneObject& parent, std::string name, Color accent, Sprite icon = {});
// An icon in a hexagon. It has no label.
Widget<Image, IconAndLabel> HexIcon(SceneObject& parent, std::string name, Sprite icon, float size, Color color);

struct MarkParts {
    std::vector<Ref<Image>> lit;  // each over its dark place, hidden at first
};
// A row of stars, or of diamonds, that shows a level.
Widget<UiRect, MarkParts> Stars(SceneObject& parent, int count, float size = 44);
Widget<UiRect, MarkParts> Pips(SceneObject& parent, int count, Color color, float size = 40);
