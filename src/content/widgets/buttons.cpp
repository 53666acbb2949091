/*
 * Builds the kinds of button out of one base, TapArea: a root that carries the Button, and a face
 * under it that carries the pictures. The other factories fill that face and note in ButtonParts
 * what they made, and some start from another kind and adjust it. A part that a kind lacks stays
 * an empty reference, so check it before use.
 */
#include "content/widgets/buttons.h"

#include "content/widgets/flourishes.h"
#include "content/widgets/indicators.h"
#include "monetization/ads/ad_icon.h"

namespace {
constexpr float kLipHeight = 10;
constexpr float kTextMargin = 24;
constexpr float kIconRoom = 104;
}  // namespace

ButtonWidget TapArea(SceneObject& parent, std::string name) {
    auto root = Box(parent, std::move(name));
    Button& button = root.Add<Button>();
    // The face fills the root, so a size given to the root later reaches every picture stretched
    // over the face.
    button.face = Box(root, "Face").Fill();
    return ButtonWidget(button, {.face = button.face});
}

ButtonWidget CardButton(SceneObject& parent, std::string name, Color accent) {
    auto button = TapArea(parent, std::move(name));
    button.background = Card(*button.face, "Background", accent).Fill();
    return button;
}

ButtonWidget SolidButton(SceneObject& parent, std::string name, Caption caption, Color color) {
    auto button = TapArea(parent, std::move(name)).Size(520, 150);
    // The lip leaves out the top 10 and the body the bottom 10. On a button 150 high both are 140
    // high, and the darker lip shows as a strip along the lower edge. The body has to be made
    // after the lip to lie over it.
    Picture(*button.face, "Lip", "ui/solid", color.Scaled(0.55f)).Fill({.top = kLipHeight});
    auto body = Picture(*button.face, "Background", "ui/solid", color).Fill({.bottom = kLipHeight});
    Picture(body, "Gloss", "ui/gloss").Fill();
    AddShine(*body);
    button.background = body;
    // The label belongs to the body and not to the face, so it is centred on the bright part,
    // above the lip.
    button.label = Label(body, "Label", std::move(caption), 58, Palette::Space).Fill({kTextMargin, 8, kTextMargin, 8});
    return button;
}

ButtonWidget OutlineButton(SceneObject& parent, std::string name, Caption caption, Color color, Sprite icon) {
    auto button = CardButton(parent, std::move(name), color).Size(400, 120);
    if (icon) button.icon = Icon(*button.face, "Icon", icon, 62, color).At(Anchor::Left, 62);
    // Only the left margin grows for an icon, so the caption is centred in the room beside it. At
    // a width of 400 that room runs from 104 to 376.
    button.label = Label(*button.face, "Label", std::move(caption), 40, color)
                       .Fill({icon ? kIconRoom : kTextMargin, 8, kTextMargin, 8});
    return button;
}

ButtonWidget AdButton(SceneObject& parent, std::string name, Caption caption, Color color) {
    return OutlineButton(parent, std::move(name), std::move(caption), color, "icons/video");
}

ButtonWidget SolidAdButton(SceneObject& parent, std::string name, Caption caption, Color color) {
    auto button = SolidButton(parent, std::move(name), std::move(caption), color).Size(760, 164);
    auto icon = Icon(button.background->Object(), "Icon", "icons/video_outline", 84, Palette::Space);
    icon.At(Anchor::Left, 86).Add<AdIcon>();
    button.icon = icon;
    // SolidButton gave the label margins of 24, which would run under the icon. The icon is 84
    // wide around 86 and ends at 128, so 140 clears it; the same margin on the right keeps the
    // caption in the middle of the button.
    StretchRect(*button.label->Get<UiRect>(), {140, 8, 140, 8});
    return button;
}

ButtonWidget PriceButton(SceneObject& parent, std::string name, Sprite currency, Color color) {
    auto button = CardButton(parent, std::move(name), color).Size(300, 110);
    // With no currency there is no icon, and the label takes the whole face to hold a full price
    // text.
    if (!currency) {
        button.label = Label(*button.face, "Label", "", 42).Fill(12);
        return button;
    }
    auto price = Amount(*button.face, "Price", currency, 42).Fill();
    button.icon = price.icon;
    button.label = price.label;
    return button;
}

ButtonWidget IconButton(SceneObject& parent, std::string name, Sprite icon, Color color) {
    auto button = TapArea(parent, std::move(name)).Size(110, 110);
    button.background = Panel(*button.face, "Background").Fill(4);
    button.icon = Icon(*button.face, "Icon", icon, 62, color);
    return button;
}

ButtonWidget FeatureButton(SceneObject& parent, std::string name, Caption caption, Sprite icon, Color color) {
    // Compact enough that seven fit down each side of the road above the Play button.
    auto button = TapArea(parent, std::move(name)).Size(160, 180);
    // The tile takes the upper 132 of the 180. The caption, 44 high around a point 20 above the
    // bottom, starts 6 below the tile, and at 204 wide it reaches 22 past the button on each side.
    auto tile = Panel(*button.face, "Background").Size(132, 132).At(Anchor::Top, 0, -66);
    button.background = tile;
    button.icon = Icon(tile, "Icon", icon, 88, color);
    button.label =
        Label(*button.face, "Label", std::move(caption), 30, Palette::Dim).Size(204, 44).At(Anchor::Bottom, 0, 20);
    button.badge = Badge(tile).Hidden();
    return button;
}

ButtonWidget Tab(SceneObject& parent, std::string name, Caption caption, Color color) {
    auto button = TapArea(parent, std::move(name)).Size(330, 110);
    // A disabled tab doesn't fade; which tab is lit is shown by `selected` alone.
    button->dimsWhenDisabled = false;
    button.selected = Card(*button.face, "Selected", color).Fill().Hidden();
    button.label = Label(*button.face, "Label", std::move(caption), 38).Fill(16);
    button.badge = Badge(*button.face).Hidden();
    return button;
}
