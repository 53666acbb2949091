/*
 * Builds the controls a player drags, flips or types in. Each puts its component on the root and
 * gives it references to the child pictures or text that it drives.
 */
#include "content/widgets/controls.h"

Widget<Slider> SliderControl(SceneObject& parent, std::string name, Color color) {
    auto root = Box(parent, std::move(name)).Size(520, 110);
    // Insets of 43 leave a track 24 high, while the root stays 110 high and has room for the knob
    // of 72.
    auto track = Picture(root, "Track", "ui/pill", Palette::Track).Fill({0, 43, 0, 43});
    Slider& slider = root.Add<Slider>();
    slider.fill = Picture(track, "Fill", "ui/pill", color).Fill();
    slider.handle = Icon(track, "Knob", "ui/hexagon", 72, color);
    return Widget(slider);
}

Widget<Toggle> Switch(SceneObject& parent, std::string name) {
    auto root = Box(parent, std::move(name)).Size(150, 110);
    Toggle& toggle = root.Add<Toggle>();
    toggle.face = Box(root, "Face").Fill();
    // Both states are whole pictures, track and knob, on the same spot. The knob sits 33 to the
    // left or right, which leaves 6 between it and the end of the track.
    auto state = [&](std::string stateName, Color color, float side) {
        auto track = Picture(*toggle.face, std::move(stateName), "ui/pill", color.Scaled(0.3f)).Size(130, 64);
        track->pixelsPerUnitMultiplier = 0.6f;
        Icon(track, "Knob", "ui/disc", 52, color).At(side * 33, 0);
        return track;
    };
    toggle.offMark = state("Off", Palette::Dim, -1);
    // On starts hidden, so a new switch shows Off.
    toggle.onMark = state("On", Palette::Green, 1).Hidden();
    return Widget(toggle);
}

Widget<TextField> TextInput(SceneObject& parent, std::string name) {
    auto plate = Inset(parent, std::move(name)).Size(600, 110);
    Icon(plate, "Icon", "icons/edit", 52, Palette::Dim).At(Anchor::Right, -56);
    TextField& field = plate.Add<TextField>();
    field.label = LeftLabel(plate, "Label", "", 42).Fill({36, 8, 100, 8});
    return Widget(field);
}
