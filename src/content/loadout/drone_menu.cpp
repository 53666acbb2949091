/*
 * Builds the drone screen with its menu button, the card template for its grid, and the pop-ups
 * for information and purchase. The widgets are handed to DroneManager and to the components on
 * each panel, which fill in names, prices and progress later; that is why many labels and icons
 * start empty. A tap on the menu button refreshes the cards and then shows the screen. The
 * purchase pop-up contains a view of the demonstration stage, so BuildDemonstrations has to run
 * first.
 */
#include "content/loadout/drone_menu.h"

#include "content/loadout/demonstrations.h"
#include "content/loadout/feature_windows.h"
#include "core/effects/shine_animations.h"
#include "engine/ui/transition.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_menu.h"

namespace {

constexpr Vec2 kFrameSize{470, 560};
constexpr Color kDroneColor = Palette::Cyan;

// Lays out one card. It serves as the builder of a template, so it runs for each card made and
// must not rely on any particular drone.
void BuildFrame(SceneObject& object) {
    AsBox(object).Size(kFrameSize.x, kFrameSize.y);
    auto& button = object.Add<Button>();
    auto face = Box(object, "Face").Fill();
    button.face = face;
    auto& frame = object.Add<DroneFrame>();
    frame.cardImage = Card(face, "Background", kDroneColor).Fill();
    frame.unlockedCardColor = kDroneColor;
    frame.lockedCardColor = Palette::Dim;

    Halo(face, 360, kDroneColor.WithAlpha(0.14f)).At(Anchor::Top, 0, -170);
    frame.droneImage = Icon(face, "Icon", {}, 220).At(Anchor::Top, 0, -170);
    frame.droneNameText = Label(face, "Name", "", 40).Size(420, 56).At(Anchor::Top, 0, -320);

    // The progress area starts 350 below the top of the 560 high card, which leaves 210 for the
    // stars and the bar. The price button lies in the same space and starts hidden, so a card
    // shows one or the other.
    auto owned = Box(face, "Progress").Fill({.top = 350});
    frame.sliderAndCardHolder = owned;
    auto stars = Stars(owned, 5, 44).Size(300, 50).At(Anchor::Top, 0, -30);
    frame.starHolder = stars;
    // The order of the lit stars is kept, so an index in starTransforms is the star's place in the
    // row.
    for (const Ref<Image>& star : stars.lit) frame.starTransforms.push_back(star->Object());
    auto bar = CardBar(owned, kDroneColor, {380, 52}).At(Anchor::Bottom, 0, 60);
    frame.progressSlider = bar;
    frame.cardCountText = bar.label;

    auto price = Card(face, "Buy", Palette::Magenta).Size(300, 100).At(Anchor::Bottom, 0, 70).Hidden();
    frame.buyButtonTransform = price;
    frame.buyButtonRenderer = AddShine(*price, 1.6f);
    auto amount = Amount(price, "Price", "currency/gem", 44).Fill();
    frame.costText = amount.label;

    // Shares the left corner with the "NEW" mark and sits lower, so that the two can be shown
    // together.
    frame.equippedTransform =
        HexIcon(face, "Equipped", "icons/check", 80, Palette::Green).At(Anchor::TopLeft, 60, -130).Hidden();
    // As on the inventory's cards: "NEW" in one corner, the green arrow of a drone that can be levelled in the other.
    frame.newTransform = NewMark(face, Anchor::TopLeft, 76, -38);
    frame.exclamationTransform = ReadyMark(face);
}

void BuildInformationPanel(MainScene& scene, DroneManager& drones) {
    // FeatureWindow takes the pointer by reference and must set it, because the next line already
    // uses it.
    DroneInformationPanel* panel = nullptr;
    auto parts = FeatureWindow(scene, "DroneInformation", kDroneColor, panel);
    panel->levelUpButton->OnClick.Add(panel, &DroneInformationPanel::UpgradeDrone);
    panel->equipButton = EquipButton(*parts.actions, "Equip", Tr("Inventory.Equip"), Palette::Green)
                             .OnClick(*panel, &DroneInformationPanel::EquipDrone);
    panel->equippedTransform = EquippedMark(*parts.actions);
    // The manager opens the panel through this, so it is set once the buttons are wired.
    drones.droneInformationPanel = *panel;
}

void BuildPurchasePanel(MainScene& scene, DroneManager& drones) {
    auto popUp = PopUp(scene.popUps, "DronePurchase", "", {960, 1500}, kDroneColor, Closing::ByRules);
    auto& panel = popUp.Add<DronePurchasePanel>();
    // The pop-up is made with Closing::ByRules, and its close button calls the panel's own
    // ClosePanel.
    popUp.close->OnClick.Add(&panel, &DronePurchasePanel::ClosePanel);
    panel.droneNameText = popUp.title;
    SceneObject& body = *popUp.body;

    auto view = Inset(body, "DemoView").Size(860, 960).At(Anchor::Top, 0, -500);
    DemoView(scene, view).Fill(10);
    Label(body, "Hint", Tr("Drones.Demo"), 30, Palette::Dim).Size(600, 44).At(Anchor::Top, 0, -1006);
    panel.droneIcon = HexIcon(body, "Icon", {}, 150, kDroneColor).At(Anchor::Bottom, -300, 110).icon;
    // White leaves the sprite in its own colours, while the hexagon around it keeps the drone
    // colour.
    panel.droneIcon->color = kWhite;

    auto buy =
        PriceButton(body, "Purchase", "currency/gem", Palette::Magenta).Size(440, 150).At(Anchor::Bottom, 120, 110);
    Label(*buy.face, "Caption", Tr("Drones.Buy"), 30, Palette::Magenta).Size(300, 40).At(Anchor::Top, 0, 28);
    buy.OnClick(panel, &DronePurchasePanel::OnBuyButtonClicked);
    panel.buyButton = buy;
    panel.buyButtonRenderer = AddShine(*buy.background, 1.6f);
    panel.costText = buy.label;
    drones.dronePurchasePanel = panel;
}

}  // namespace

void BuildDroneMenu(MainScene& scene, DroneManager& drones) {
    auto button = FeatureButton(scene.rightFeatures, "DroneButton", Tr("Drones.Button"), "icons/drone", kDroneColor);
    drones.mainMenuDroneButton = button;
    drones.mainMenuDroneExclamation = button.badge;

    auto screen = FullScreen(scene.screens, "DronePanel", Tr("Drones.Title"), kDroneColor);
    drones.dronePanel = screen;
    // The handler outlives this function, so it captures a reference to the screen's object by
    // value and not the local widget.
    Ref<SceneObject> panel = screen;
    button.OnClick(*button, [panel] {
        // Refreshed before the transition starts, so the screen doesn't come up with old levels or
        // prices.
        DroneManager::Instance()->UpdateAllDroneFramesVisual();
        Transition::Show(*panel);
    });
    auto list = ScrollList(*screen.body, "Drones");
    // Two columns of 470 with a gap of 30 make the grid 970 wide. It starts empty.
    drones.droneFrameContentTransform = Grid(*list.content, "Frames", 2, kFrameSize, 30);
    // Just the recipe is stored here; the cards are made from it elsewhere and belong in the grid
    // above.
    drones.droneFrameUIRevizedPrefab = {"DroneFrame", BuildFrame};

    BuildInformationPanel(scene, drones);
    BuildPurchasePanel(scene, drones);
}
