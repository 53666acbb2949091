/*
 * Builds the menu's bottom bar and pairs each page with the button that leads to it. A table of
 * looks drives AddPageButton, which builds the button's parts, hands them to a MenuButton and
 * returns the pair. The pairs end up in the MenuButtonController's list, whose order differs from
 * that of the buttons on screen.
 */
#include "content/scenes/main_scene.h"
#include "content/shell/shell_content.h"
#include "content/widgets/kit.h"
#include "core/menu/click_forwarder.h"
#include "core/menu/menu_button.h"
#include "core/menu/menu_button_controller.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

constexpr Color kUnselected = Palette::Dim.Scaled(0.8f);
constexpr float kSelectedRise = 30;
constexpr float kIconHeight = 22;  // above the bar's middle
constexpr float kIconAreaSize = 150;

// The name has three uses: it names the button's object, ends the translation key and finds the
// unlock level in the menu data. "Shop" thus needs a text "Menu.Shop" and an entry "Shop" under
// "unlockedLevel".
struct PageLook {
    PanelType type;
    const char* name;
    const char* icon;
    SceneObject& page;
};

// Both parts of the locked look start hidden, and the MenuButton gets references to them. They lie
// on the outer face, beside the Look box, and so do not dip with it.
void AddLock(MenuButton& menuButton, SceneObject& face, Sprite icon) {
    menuButton.transparencyImage =
        Icon(face, "Faded", icon, 96, Palette::Dim.WithAlpha(0.2f)).At(0, kIconHeight).Hidden();
    auto lock = Box(face, "Lock").Fill().Hidden();
    Icon(lock, "Icon", "icons/lock", 60, Palette::Dim).At(0, kIconHeight);
    menuButton.lockObj = lock;
    menuButton.lockText = Label(lock, "Level", "", 30, Palette::Dim).Size(180, 44).At(Anchor::Bottom, 0, 44);
}

PanelAndButton AddPageButton(SceneObject& row, const PageLook& look) {
    // Five buttons of 200 take 1000 of the bar's 1080 units; being flexible, they can share the
    // rest.
    auto button = TapArea(row, look.name).Size(200, MainScene::kBottomBarHeight).Flexible();
    button->dimsWhenDisabled = false;
    SceneObject& face = *button.face;

    // What dips when the button is pressed, as any button's face does. The icon's tap area lies outside it, so that
    // the dip never draws the area out from under the finger.
    auto pressed = Box(face, "Look").Fill();
    button->face = pressed;
    auto selected = Box(pressed, "Selected").Fill();
    // Negative insets push the frame out of its box: 30 above the bar, and 40 below it, where the
    // lower border is off the screen.
    AddBreathing(*Card(selected, "Frame", Palette::Cyan).Fill({.top = -kSelectedRise, .bottom = -40}));
    auto icon = Icon(pressed, "Icon", look.icon, 100, kUnselected).At(0, kIconHeight);
    auto name = Label(selected, "Name", Tr(std::string("Menu.") + look.name), 36, kUnselected)
                    .Size(260, 50)
                    .At(Anchor::Bottom, 0, 44);
    // The icon's area takes the taps around it, and hands them to the button.
    auto iconArea = Box(face, "IconArea").Size(kIconAreaSize, kIconAreaSize).At(0, kIconHeight);
    iconArea.Add<ClickForwarder>();

    auto& menuButton = button.Add<MenuButton>();
    menuButton.images = {icon};
    menuButton.nameText = name;
    menuButton.selectedColor = Palette::Cyan;
    menuButton.unselectedColor = kUnselected;
    menuButton.selectedTransform = selected;
    // These two have different parents, so moving one does not move the other. Both are listed, as
    // the area has to stay over the icon.
    menuButton.buttonElements = {icon, iconArea};
    menuButton.unlockedLevel = Assets::Data("menu").At("unlockedLevel").At(look.name).Int();
    AddLock(menuButton, face, look.icon);

    PanelAndButton entry;
    entry.panel = look.page;
    entry.panelType = look.type;
    entry.button = button;
    return entry;
}

}  // namespace

void BuildBottomBar(MainScene& scene) {
    // Stops taps that miss the buttons from reaching what lies behind the bar.
    Picture(scene.bottomBar, "Plate", {}, Color::Hex(0x0A0E28)).Fill()->blocksTaps = true;
    Picture(scene.bottomBar, "Edge", {}, Palette::Edge).Size(1080, 4).At(Anchor::Top, 0, -2);
    auto row = Row(scene.bottomBar, "Buttons", 0).Fill();

    const PageLook looks[] = {
        {PanelType::SHOP, "Shop", "icons/shop", scene.shopPage},
        {PanelType::PLANEUPGRADE, "Upgrade", "icons/upgrade", scene.planePage},
        {PanelType::FIGHT, "Fight", "icons/fight", scene.fightPage},
        {PanelType::SKILLTREE, "SkillTree", "icons/tree", scene.treePage},
        {PanelType::INVENTORY, "Inventory", "icons/inventory", scene.inventoryPage},
    };
    auto& entries = scene.AddManager<MenuButtonController>().panelsAndButtons;
    // The table gives the buttons' order in the row, with Fight in the middle. The entries come
    // out as Fight, Shop, Upgrade, SkillTree, Inventory.
    for (const PageLook& look : looks) {
        // The first entry is the page that the menu opens on.
        entries.insert(look.type == PanelType::FIGHT ? entries.begin() : entries.end(), AddPageButton(row, look));
    }
}
