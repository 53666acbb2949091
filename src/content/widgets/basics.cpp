/*
 * Builds the smallest visible pieces, pictures and texts, from which the larger widgets are put
 * together. The image helpers all go through Picture and the text helpers through Label; the
 * variants choose a sprite or adjust what comes back. Each returns a handle to the new component,
 * so a caller can go on chaining size and place.
 */
#include "content/widgets/basics.h"

#include "core/localization/translator.h"

namespace {
constexpr float kSmallestFont = 24;
constexpr float kLineHeight = 1.35f;
}  // namespace

Widget<Image> Picture(SceneObject& parent, std::string name, Sprite sprite, Color color) {
    Image& image = Box(parent, std::move(name)).Add<Image>();
    image.sprite = sprite;
    image.color = color;
    return Widget(image);
}

Widget<Image> Icon(SceneObject& parent, std::string name, Sprite sprite, float size, Color color) {
    auto icon = Picture(parent, std::move(name), sprite, color).Size(size, size);
    icon->preserveAspect = true;
    return icon;
}

Widget<Image> Panel(SceneObject& parent, std::string name) {
    return Picture(parent, std::move(name), "ui/panel");
}

Widget<Image> Inset(SceneObject& parent, std::string name) {
    return Picture(parent, std::move(name), "ui/inset");
}

Widget<Image> Card(SceneObject& parent, std::string name, Color accent) {
    return Picture(parent, std::move(name), "ui/card", accent);
}

Widget<Image> Halo(SceneObject& parent, float size, Color color) {
    // The alpha is multiplied and not replaced: a colour with an alpha of 0.5 gives a halo of
    // 0.15.
    auto halo = Picture(parent, "Halo", "ui/nebula", color.WithAlpha(color.a * 0.3f)).Size(size, size);
    halo->material.additive = true;
    return halo;
}

Widget<Image> Divider(SceneObject& parent, float width, Color color) {
    return Picture(parent, "Divider", "ui/rule", color).Size(width, 8);
}

Widget<Text> Label(SceneObject& parent, std::string name, Caption caption, float fontSize, Color color) {
    // The height follows the font: a size of 40 gives a box 54 high.
    auto box = Box(parent, std::move(name)).Size(600, fontSize * kLineHeight);
    Text& text = box.Add<Text>();
    text.fontSize = fontSize;
    // A font below 24 is its own minimum, so the floor never lies above the size asked for: 40 may
    // shrink to 24, but 20 stays 20.
    text.minFontSize = std::min(fontSize, kSmallestFont);
    text.color = color;
    // A key goes to a Translator and the text is not set here; a literal is written at once and
    // gets no Translator.
    if (caption.isKey) {
        box.Add<Translator>().key = caption.text;
    } else {
        text.text = caption.text;
    }
    return Widget(text);
}

Widget<Text> LeftLabel(SceneObject& parent, std::string name, Caption caption, float fontSize, Color color) {
    auto label = Label(parent, std::move(name), std::move(caption), fontSize, color).Pivot(Anchor::Left);
    label->align = Text::Align::Left;
    return label;
}

Widget<Text> Title(SceneObject& parent, Caption caption, Color color) {
    auto title = Label(parent, "Title", std::move(caption), 72, color).Size(900, 100);
    title->letterSpacing = 0.05f;
    title->material.glow = 10;
    return title;
}
