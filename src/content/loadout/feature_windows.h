#pragma once

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/scene/idle_motion.h"
#include "progression/cards/ability_description_frame.h"
#include "progression/cards/feature.h"

// The pieces that the pop-ups of modules, abilities, ultimates and drones, and the new-feature announcement share.

inline constexpr float kLevelRowHeight = 112;

// The green "NEW" mark, hidden at first.
inline Ref<SceneObject> NewMark(SceneObject& parent, Vec2 anchor = Anchor::TopLeft, float x = 78, float y = -34) {
    auto pill = Card(parent, "New", Palette::Green).Size(160, 46).At(anchor, x, y).Hidden();
    Label(pill, "Label", Tr("Inventory.New"), 30, Palette::Green).Fill(4);
    return pill;
}

// A green arrow in a corner: enough cards to level this up. Calmer than a red alarm on every card of a fresh deck.
inline Ref<SceneObject> ReadyMark(SceneObject& parent) {
    auto mark = HexIcon(parent, "Ready", "icons/arrow_up", 62, Palette::Green).At(Anchor::TopRight, -36, -36).Hidden();
    mark.Add<IdleMotion>().pulse = 0.06f;
    return mark;
}

AbilityDescriptionFrame& LevelRow(SceneObject& parent, int level);

// A card-progress bar of a list's card: a fill dark enough for the white count over it to read.
Widget<Slider, BarParts> CardBar(SceneObject& parent, Color accent, Vec2 size);

ButtonWidget EquipButton(SceneObject& actions, std::string name, Caption caption, Color color);
Ref<SceneObject> EquippedMark(SceneObject& actions);

struct PopUpParts {
    FrameWidget popUp;
    Ref<SceneObject> actions;  // where the equip buttons go
};

// The window of a pop-up with what FeaturePopUp fills; the kinds add their buttons to `actions`.
template <class Panel>
PopUpParts FeatureWindow(MainScene& scene, std::string name, Color accent, Panel*& out) {
    auto popUp = PopUp(scene.popUps, std::move(name), "", {960, 1560}, accent);
    Panel& panel = popUp.template Add<Panel>();
    out = &panel;
    SceneObject& body = *popUp.body;
    panel.featureName = popUp.title;

    Halo(body, 420, accent.WithAlpha(0.18f)).At(Anchor::Top, 0, -140);
    auto icon = HexIcon(body, "Icon", {}, 240, accent).At(Anchor::Top, 0, -140);
    icon.Add<IdleMotion>().bob = {0, 8};
    icon.icon->color = kWhite;  // the feature's own colours
    panel.featureIcon = icon.icon;

    auto rows =
        Column(body, "Levels", 10).Size(880, 5 * kLevelRowHeight).At(Anchor::Top, 0, -300 - 5 * kLevelRowHeight / 2);
    for (int level = 0; level <= Feature::kMaxLevel; ++level) panel.descriptionFrames.push_back(LevelRow(rows, level));

    // The count stands beside the bar, on the dark window, where its red or green reads.
    auto cards = Box(body, "CardProgress").Size(880, 80).At(Anchor::Bottom, 0, 330);
    Icon(cards, "Card", "currency/card", 70, accent).At(Anchor::Left, 40);
    auto bar = Bar(cards, "Cards", accent).Size(560, 48).At(Anchor::Left, 370);
    bar.label->Object().SetActive(false);
    panel.cardSlider = bar;
    auto count = Label(cards, "Count", "", 42).Size(200, 70).At(Anchor::Right, -100);
    count->wrap = false;
    count->shadow = Palette::Space;
    panel.cardCountText = count;

    auto actions = Box(body, "Actions").Size(880, 170).At(Anchor::Bottom, 0, 110);
    auto levelUp =
        PriceButton(actions, "LevelUp", "currency/gem", Palette::Magenta).Size(360, 140).At(Anchor::Left, 180);
    Label(*levelUp.face, "Caption", Tr("Generic.Upgrade"), 30, Palette::Magenta).Size(300, 40).At(Anchor::Top, 0, 26);
    panel.levelUpButton = levelUp;
    panel.costText = levelUp.label;
    return {popUp, actions};
}
