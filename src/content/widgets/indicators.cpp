/*
 * Builds the small displays that tell the player something and take no input. Each returns its
 * main component or rectangle along with the parts that change during play, so a caller writes a
 * text or shows a mark without searching the scene. Texts start empty and lit marks start hidden,
 * so the caller has to fill them.
 */
#include "content/widgets/indicators.h"

#include "content/widgets/containers.h"
#include "core/effects/punch_rotate.h"
#include "engine/scene/idle_motion.h"

namespace {

Widget<UiRect, MarkParts> Marks(SceneObject& parent, std::string name, int count, float size, Sprite place, Sprite mark,
                                Color color) {
    constexpr float kSpacing = 1.12f;
    Widget<UiRect, MarkParts> row(*Box(parent, std::move(name)).Size(count * size * kSpacing, size));
    for (int i = 0; i < count; ++i) {
        // The offsets are symmetrical about the middle: 3 marks stand at -1, 0 and 1 steps, 4 at
        // -1.5, -0.5, 0.5 and 1.5. A step is 1.12 times the size, 49.28 for a mark of 44.
        auto dark = Icon(row, fmt::format("Place{}", i), place, size, Color::Hex(0x3A4480))
                        .At((i - (count - 1) / 2.0f) * size * kSpacing, 0);
        // The lit mark is a child of its dark place and covers it. Showing the first n entries of
        // `lit` shows level n.
        row.lit.push_back(Icon(dark, "Lit", mark, size, color).Hidden());
    }
    return row;
}

}  // namespace

Widget<UiRect> Badge(SceneObject& parent) {
    // The centre lies 6 inside the corner, so 18 of the 48 stick out past the parent on both
    // sides.
    auto badge = Box(parent, "Badge").Size(48, 48).At(Anchor::TopRight, -6, -6);
    auto disc = Icon(badge, "Disc", "ui/disc", 48, Palette::Red);
    Label(disc, "Mark", "!", 34).Fill();
    // The pulse runs on the disc and the rotation on the badge around it, so each motion has its
    // own object.
    disc.Add<IdleMotion>().pulse = 0.08f;
    badge.Add<PunchRotate>();
    return badge;
}

Widget<Slider, BarParts> Bar(SceneObject& parent, std::string name, Color color) {
    auto track = Picture(parent, std::move(name), "ui/pill", Palette::Track).Size(600, 36);
    auto fill = Picture(track, "Fill", "ui/pill", color).Fill();
    // The negative insets make the label 48 high over a bar of 36, since a line of size 30 needs
    // more than the bar less a margin.
    auto label = Label(track, "Label", "", 30).Fill({8, -6, 8, -6});
    label->shadow = Palette::Space;
    Slider& slider = track.Add<Slider>();
    // The same Slider serves as a control elsewhere; here it only shows a value set by code.
    slider.interactable = false;
    slider.fill = fill;
    return Widget<Slider, BarParts>(slider, {fill, label});
}

Widget<UiRect, IconAndLabel> Amount(SceneObject& parent, std::string name, Sprite icon, float fontSize) {
    auto row = Row(parent, std::move(name), fontSize * 0.3f).Size(260, fontSize * 1.5f);
    auto picture = Icon(row, "Icon", icon, fontSize * 1.35f);
    auto label = Label(row, "Label", "", fontSize);
    label->wrap = false;
    // A Label is 600 wide by default, which would push the icon far from the amount. Fitted to its
    // text, on one line, it lets the row centre the two as a pair.
    label.Add<LayoutElement>().fitText = true;
    return Widget<UiRect, IconAndLabel>(row.Rect(), {picture, label});
}

Widget<UiRect, IconAndLabel> Timer(SceneObject& parent, std::string name) {
    auto plate = Inset(parent, std::move(name)).Size(420, 64);
    plate->pixelsPerUnitMultiplier = 1.5f;
    auto icon = Icon(plate, "Icon", "icons/clock", 40, Palette::Gold).At(Anchor::Left, 42);
    auto label = Label(plate, "Label", "", 32).Fill({72, 4, 20, 4});
    return Widget<UiRect, IconAndLabel>(plate.Rect(), {icon, label});
}

Widget<Image, IconAndLabel> RewardSlot(SceneObject& parent, std::string name, Color accent, Sprite icon) {
    auto card = Card(parent, std::move(name), accent).Size(200, 230);
    // The size of 0 doesn't matter, because Fill replaces it: on a card of 200 x 230 the icon gets
    // 140 x 132 and keeps its proportions. The 74 left below holds the amount, whose box ends 67
    // above the bottom.
    auto picture = Icon(card, "Icon", icon, 0).Fill({30, 24, 30, 74});
    auto label = Label(card, "Amount", "", 38).Size(170, 50).At(Anchor::Bottom, 0, 42);
    return Widget<Image, IconAndLabel>(*card, {picture, label});
}

Widget<Image, IconAndLabel> HexIcon(SceneObject& parent, std::string name, Sprite icon, float size, Color color) {
    auto hexagon = Icon(parent, std::move(name), "ui/hexagon", size, color);
    // Only the icon is given, so `label` stays an empty reference.
    return Widget<Image, IconAndLabel>(*hexagon, {Icon(hexagon, "Icon", icon, size * 0.55f, color)});
}

Widget<UiRect, MarkParts> Stars(SceneObject& parent, int count, float size) {
    // Place and mark use the same sprite, so an unlit star differs from a lit one by colour alone.
    return Marks(parent, "Stars", count, size, "icons/star_filled", "icons/star_filled", Palette::Gold);
}

Widget<UiRect, MarkParts> Pips(SceneObject& parent, int count, Color color, float size) {
    return Marks(parent, "Pips", count, size, "ui/diamond_empty", "ui/diamond", color);
}
