/*
 * Builds the rows, card bars and equip buttons that feature pop-ups and lists are put together
 * from.
 */
#include "content/loadout/feature_windows.h"

// A row of a pop-up for one level: its star, its number and what it adds.
AbilityDescriptionFrame& LevelRow(SceneObject& parent, int level) {
    auto row = Inset(parent, fmt::format("Level{}", level)).Size(880, kLevelRowHeight - 10);
    auto& frame = row.Add<AbilityDescriptionFrame>();
    frame.starList = {Icon(row, "Star", "icons/star_filled", 56).At(Anchor::Left, 56, 10)};
    // Levels count from 0 but are shown from 1, so level 0 reads "1".
    Label(row, "Number", std::to_string(level + 1), 30, Palette::Dim).Size(60, 36).At(Anchor::Left, 56, -32);
    frame.descText = LeftLabel(row, "Text", "", 34).Fill({112, 8, 24, 8});
    return frame;
}

Widget<Slider, BarParts> CardBar(SceneObject& parent, Color accent, Vec2 size) {
    auto bar = Bar(parent, "Cards", accent).Size(size.x, size.y);
    bar.fill->color = accent.Scaled(0.62f);
    bar.label->fontSize = 32;
    return bar;
}

ButtonWidget EquipButton(SceneObject& actions, std::string name, Caption caption, Color color) {
    return SolidButton(actions, std::move(name), std::move(caption), color).Size(440, 150).At(Anchor::Right, -220);
}

// Takes the same place as the equip button, so the two must not be shown together. It starts
// hidden.
Ref<SceneObject> EquippedMark(SceneObject& actions) {
    auto mark = OutlineButton(actions, "AlreadyEquipped", Tr("Inventory.Equipped"), Palette::Green, "icons/check")
                    .Size(440, 140)
                    .At(Anchor::Right, -220)
                    .Hidden();
    // A sign and not a button: it takes no clicks, and the next line keeps it from being dimmed
    // for that.
    mark->interactable = false;
    mark->dimsWhenDisabled = false;
    return mark;
}
