/*
 * Builds one window that serves both as the settings in the menu and as the pause window in a run,
 * with a button on either panel to open it. The row builders add their widgets to a shared column
 * and hand PauseMenu the references it works with. Parts that belong to one use are gathered in
 * its shownInMenu and shownInRun lists. The column's height sets the window's, so hiding rows
 * makes the window shorter.
 */
#include "content/scenes/main_scene.h"
#include "content/shell/shell_content.h"
#include "content/widgets/kit.h"
#include "core/localization/localization_manager.h"
#include "core/menu/glow_disabler.h"
#include "core/menu/layout_updater.h"
#include "core/menu/pause_menu.h"

namespace {

constexpr float kWindowWidth = 960;
// Leaves 50 free on either side of the 960 wide window.
constexpr float kRowWidth = 860;
constexpr float kRowHeight = 136;
constexpr float kControlWidth = 470;
constexpr float kControlX = -kControlWidth / 2;  // from a row's right end
constexpr float kWindowFoot = 860;               // below the screen's centre

// Makes the window as tall as the rows that are shown, and returns their column.
SceneObject& GrowingBody(const FrameWidget& popUp) {
    // Takes what is already on the window, such as the title and the emblem, out of the column
    // layout. This must happen before the rows are added, or they would be ignored too and the
    // window would have nothing to fit.
    for (SceneObject* decoration : popUp.window->Children()) decoration->GetOrAdd<LayoutElement>().ignore = true;
    auto& window = popUp.window->Add<LinearLayout>();
    window.direction = LinearLayout::Direction::Column;
    window.padding = {.top = 176, .bottom = 50};
    window.fitHeight = true;
    popUp.window->Add<LayoutUpdater>();

    // Grown upwards from a fixed foot: the full settings sit centred, and the shorter pause window leaves room
    // above it for its emblem instead of an empty band below.
    AsBox(*popUp.window).Pivot(Anchor::Bottom).At(Anchor::Center, 0, -kWindowFoot);

    // Starts at height 0 and grows with its rows.
    auto rows = Column(*popUp.window, "Rows", 26).Size(kRowWidth, 0);
    rows->fitHeight = true;
    return rows;
}

// The name also picks the caption: "Sound" shows the text "Settings.Sound". The right side is left
// free for the caller's control.
Widget<UiRect> SettingRow(SceneObject& rows, const std::string& name, Sprite icon) {
    auto row = Box(rows, name).Size(kRowWidth, kRowHeight);
    Icon(row, "Icon", icon, 76, Palette::Cyan).At(Anchor::Left, 44);
    LeftLabel(row, "Caption", Tr("Settings." + name), 46).Size(270, 110).At(Anchor::Left, 110);
    return row;
}

// The slider is 430 wide and centred 245 from the row's right end, so it stops 30 short of that
// end and starts 20 after the caption's box.
Ref<Slider> VolumeRow(SceneObject& rows, const std::string& name, Sprite icon) {
    return SliderControl(SettingRow(rows, name, icon), "Slider")
        .Size(kControlWidth - 40, 110)
        .At(Anchor::Right, kControlX - 10);
}

void AddVibrationRow(SceneObject& rows, PauseMenu& menu) {
    // Moving both marks out leaves the switch with empty references, so that it and PauseMenu
    // don't both drive them. A click goes to VibButtonClick instead.
    auto toggle = Switch(SettingRow(rows, "Vibration", "icons/vibration"), "Switch").At(Anchor::Right, -70);
    // The stored setting decides which state shows, not the switch.
    menu.vibOnObj = std::exchange(toggle->onMark, {});
    menu.vibOffObj = std::exchange(toggle->offMark, {});
    toggle.OnClick(menu, &PauseMenu::VibButtonClick);
}

void AddNameRow(SceneObject& rows, PauseMenu& menu) {
    auto field = TextInput(SettingRow(rows, "Name", "icons/edit"), "Field")
                     .Size(kControlWidth + 60, 110)
                     .At(Anchor::Right, kControlX - 30);
    field.Add<UserNameField>();
    menu.nameField = field;
}

// Wraps the current language and the choices in one object, so that PauseMenu can handle them
// together through languageArea.
SceneObject& BuildLanguageArea(SceneObject& rows, LocalizationManager& manager) {
    auto area = Column(rows, "Languages", 6).Size(kRowWidth, 0);
    area->fitHeight = true;
    auto current = Label(SettingRow(area, "Language", "icons/language"), "Current", "", 42, Palette::Cyan)
                       .Size(kControlWidth, 100)
                       .At(Anchor::Right, kControlX - 10);
    current->align = Text::Align::Right;
    manager.settingsLanguageText = current;

    // Three cells of 278 and two gaps of 13 fill the row exactly: 834 + 26 = 860.
    auto grid = Grid(area, "Choices", 3, {278, 124}, 13);
    // A language added to LanguageDisplayNames gets its button here without further change.
    for (const auto& [code, displayName] : LocalizationManager::LanguageDisplayNames) {
        auto button = TapArea(grid, std::string(code));
        Inset(*button.face, "Background").Fill();
        Label(*button.face, "Label", std::string(displayName), 36).Fill(12);
        button.Add<LanguageButton>().languageCode = code;
    }
    return area;
}

void AddButtons(SceneObject& rows, PauseMenu& menu) {
    Divider(rows, kRowWidth);
    auto links = Row(rows, "Links").Size(kRowWidth, 140);
    menu.privicyPolicyButton =
        OutlineButton(links, "Privacy", Tr("Settings.Privacy"), Palette::Cyan, "icons/privacy").Flexible();
    OutlineButton(links, "Community", Tr("Settings.Community"), Palette::Violet, "icons/community")
        .Flexible()
        .OnClick(menu, &PauseMenu::OpenDiscordChannel);
    menu.restorePurchaseButton = OutlineButton(rows, "Restore", Tr("Settings.Restore")).Size(kRowWidth, 136);
    menu.returnTheMenuButton =
        OutlineButton(rows, "ReturnToMenu", Tr("Settings.ReturnToMenu"), Palette::Red, "icons/home")
            .Size(kRowWidth, 136);
    menu.shownInRun.push_back(
        SolidButton(rows, "Resume", Tr("Settings.Resume")).Size(kRowWidth, 170).OnClick(menu, &PauseMenu::CloseMenu));
}

}  // namespace

// The height of 1600 is just a start, as GrowingBody later fits the window to its rows.
void BuildSettings(MainScene& scene) {
    auto popUp = PopUp(scene.rewardPopUps, "PauseMenu", Tr("Settings.Title"), {kWindowWidth, 1600}, Palette::Cyan,
                       Closing::ByRules);
    auto& menu = popUp.Add<PauseMenu>();
    popUp.Add<GlowDisabler>();
    popUp.Object().FindChild("Dimmer")->Get<Image>()->color.a = 0.2f;  // the veil is drawn under it as well
    popUp.close->OnClick.Add(&menu, &PauseMenu::CloseMenu);
    menu.shownInMenu = {popUp.title->Object()};
    // Assigns the whole list, so it must come before the push_back calls here and in AddButtons,
    // whose entries it would wipe out.
    menu.shownInRun = {Label(*popUp.window, "Paused", Tr("Settings.Paused"), 56, Palette::Cyan)
                           .Size(660, 110)
                           .At(Anchor::Top, 0, -78)};
    // Over a paused run the window wears the pause emblem above it, as the other full-screen moments wear theirs.
    auto emblem = HexIcon(*popUp.window, "PauseEmblem", "icons/pause", 300, Palette::Cyan).At(Anchor::Top, 0, 270);
    // The first sibling is drawn first, which puts the halo behind the emblem's other parts.
    Halo(emblem, 640, Palette::Cyan).Object().SetSiblingIndex(0);
    menu.shownInRun.push_back(emblem->Object());

    // Comes after the title, label and emblem are on the window; a decoration added later would be
    // laid out as if it were a row.
    SceneObject& rows = GrowingBody(popUp);
    AddNameRow(rows, menu);
    menu.soundSlider = VolumeRow(rows, "Sound", "icons/sound");
    menu.musicSlider = VolumeRow(rows, "Music", "icons/music");
    AddVibrationRow(rows, menu);
    auto& localization = scene.AddManager<LocalizationManager>();
    menu.languageArea = BuildLanguageArea(rows, localization);
    AddButtons(rows, menu);

    // The capture refers to the PauseMenu component itself and not to a local, so both buttons can
    // use it after this function has returned.
    const Action open = [&menu] { menu.Object().SetActive(true); };
    IconButton(scene.menuPanel, "SettingsButton", "icons/settings", Palette::Dim)
        .At(Anchor::TopRight, -70, -100)
        .OnClick(menu, open);
    IconButton(scene.gamePanel, "PauseButton", "icons/pause").At(Anchor::TopLeft, 85, -100).OnClick(menu, open);
}
