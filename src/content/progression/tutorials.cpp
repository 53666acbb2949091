/*
 * Builds the tutorials: their shared pointer, with a veil, a hand and a text card, and one hidden
 * object per tutorial that knows which buttons and panels to point at. BuildTutorials runs through
 * them, and AddTutorial gives each one the bottom bar's buttons and the pointer. The targets
 * belong to other pages and are looked up while building, so those pages, pop-ups and managers
 * must all exist by then. The controller holds five tutorials directly; the plane's hangs on the
 * upgrade tutorial and the daily reward's on the module tutorial.
 */
#include "content/progression/tutorials.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/menu/menu_button.h"
#include "core/menu/menu_button_controller.h"
#include "engine/scene/idle_motion.h"
#include "engine/ui/scroll_view.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/menu/ability_frame.h"
#include "plane/modules/module_manager.h"
#include "plane/modules/module_slot.h"
#include "progression/inventory/inventory_container_button.h"
#include "progression/tutorials/daily_free_reward_tutorial.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tree_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {

constexpr Color kVeil = Color::Hex(0x03040E, 0.78f);

// Finds the things that the tutorials point at. It holds just a reference to the scene and is made
// once, on the stack of BuildTutorials, so nothing may keep it after that. The texts given to it
// are translation keys.
struct Places {
    MainScene& scene;

    MenuButtonController& menu() const { return scene.The<MenuButtonController>(); }
    Ref<MenuButton> BarButton(PanelType page) const { return menu().Entry(page).button->Get<MenuButton>(); }
    TutorialArrow ToPage(PanelType page, const char* text) const {
        return {menu().Entry(page).button->Get<UiRect>(), text};
    }
    // An object of the scene by its path under a layer; the content it names is built by then.
    static Ref<SceneObject> At(SceneObject& layer, std::string_view path) {
        Ref<SceneObject> found = layer.FindChild(path);
        // A path is plain text that the compiler cannot check. Throwing here makes a renamed or
        // missing object show up when the scene is built, and not in the middle of a tutorial.
        if (!found) throw std::logic_error(fmt::format("The tutorials point at {}, which is not built", path));
        return found;
    }
    static TutorialArrow To(SceneObject& layer, std::string_view path, const char* text) {
        return {At(layer, path)->Get<UiRect>(), text};
    }
    static Ref<Button> ButtonAt(SceneObject& layer, std::string_view path) { return At(layer, path)->Get<Button>(); }
};

// There is a single pointer for all tutorials, so only one of them can use it at a time. The hand
// and the text card are made after the veil, so that they lie over it.
TutorialPointer& BuildPointer(SceneObject& root) {
    auto box = Box(root, "TutorialPointer").Fill();
    auto& pointer = box.Add<TutorialPointer>();
    auto veil = Box(box, "Veil").Fill();
    auto& mask = veil.Add<CutOutMask>();
    mask.color = kVeil;
    // The hole in the veil is 14 units wider on each side than the thing it shows.
    mask.padding = 14;
    pointer.unmask = mask;

    auto hand = Box(box, "Hand").Size(150, 150);
    SceneObject& picture = Icon(hand, "Icon", "icons/hand", 130, Palette::Gold).At(16, -16)->Object();
    picture.SetLocalRotation(RotationFromEuler({0, 0, 20}));
    pointer.handPicture = picture;
    auto& tap = hand.Add<IdleMotion>();
    // The hand moves up and to the left and back, as if it were tapping, while the pulse changes
    // its size a little.
    tap.bob = {-12, 12};
    tap.pulse = 0.06f;
    tap.period = 0.8f;
    pointer.hand = hand;

    auto frame = Card(box, "Description", Palette::Gold).Size(900, 140);
    pointer.descreptionFrame = frame;
    pointer.descreptionText = Label(frame, "Text", "", 42).Fill({30, 10, 30, 10});
    return pointer;
}

// Does what all the tutorials have in common. T needs the members bottomMenuButtons and pointer.
// The object starts hidden, so a tutorial does not show until it is started.
template <class T>
T& AddTutorial(SceneObject& root, std::string name, const std::vector<Ref<MenuButton>>& bar, TutorialPointer& pointer) {
    auto object = Box(root, std::move(name)).Fill().Hidden();
    T& tutorial = object.template Add<T>();
    tutorial.bottomMenuButtons = bar;
    tutorial.pointer = pointer;
    return tutorial;
}

// The way to the first upgrade is the same for the upgrade tutorial and the boss cell notice, so T
// can be either of them; any other type would need the same four members. The skill tree must be
// built, because the second arrow leads to the button in its strip.
template <class T>
void LeadToTree(T& tutorial, const Places& places) {
    tutorial.bottomUpgradeButton = places.BarButton(PanelType::SKILLTREE);
    tutorial.menuUpgradeButtonArrow = places.ToPage(PanelType::SKILLTREE, "Tutorial.OpenTree");
    tutorial.branchSkillTreePanel = places.scene.treePage;
    tutorial.firstUpgradeArrow = Places::To(places.scene.treePage, "SelectedNode/UpgradeNode", "Tutorial.BuyRoot");
}

// Builds a window about added boss cells, followed by the steps of LeadToTree.
VersionUpdateBranchSkillTreeTutorial& BuildNotice(SceneObject& root, const std::vector<Ref<MenuButton>>& bar,
                                                  TutorialPointer& pointer, const Places& places) {
    auto& notice = AddTutorial<VersionUpdateBranchSkillTreeTutorial>(root, "BossCellNotice", bar, pointer);
    LeadToTree(notice, places);
    auto mask = Dimmer(notice.Object());
    notice.informationMaskTransform = mask;
    notice.informationMaskBG = mask;
    // The mask and the window are switched off separately from the notice itself, so starting the
    // notice does not show them yet.
    mask->Object().SetActive(false);

    auto window = WindowFrame(notice.Object(), "Information", Tr("Tutorial.NoticeTitle"), {900, 900}, Palette::Green);
    window.close->Object().SetActive(false);  // the notice is left by its collect button
    window.window->SetActive(false);
    notice.informationPanel = window.window;
    auto cells = HexIcon(*window.body, "Cells", "currency/boss_cell", 240, Palette::Green).At(Anchor::Top, 0, -150);
    notice.bcTransformInStaticPanel = cells;
    auto amount = Label(*window.body, "Amount", "", 72, Palette::Green).Size(400, 100).At(Anchor::Top, 0, -330);
    Box(amount, "From").Size(10, 10);
    // The amount stays empty here, since it is known only when the notice appears.
    notice.addedBossCellCountText = amount;
    Label(*window.body, "Hint", Tr("Tutorial.NoticeHint"), 38, Palette::Dim).Size(780, 120).At(Anchor::Top, 0, -450);
    auto collect = SolidButton(*window.body, "Collect", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 110);
    notice.collectButton = collect;
    return notice;
}

// It points into the shop, at a panel that may be scrolled out of sight. That is why it gets the
// scroll view and the panel as well as the claim button.
DailyFreeRewardTutorial& BuildDailyFreeRewardTutorial(SceneObject& root, const std::vector<Ref<MenuButton>>& bar,
                                                      TutorialPointer& pointer, const Places& places) {
    auto& daily = AddTutorial<DailyFreeRewardTutorial>(root, "DailyFreeRewardTutorial", bar, pointer);
    const auto& rewards = places.scene.The<DailyFreeRewardSystem>();
    daily.bottomShopButton = places.BarButton(PanelType::SHOP);
    daily.menuShopButtonArrow = places.ToPage(PanelType::SHOP, "Tutorial.OpenShop");
    daily.shopPanel = places.menu().Entry(PanelType::SHOP).panel;
    // The scroll view is found by going up from the reward panel, so the panel has to stay inside
    // one.
    daily.scrollRect = rewards.dailyFreeRewardPanelTransform->GetInParents<ScrollView>();
    daily.targetTransform = rewards.dailyFreeRewardPanelTransform->Get<UiRect>();
    // Below the button: above it are the rewards that it claims.
    daily.claimButtonArrow = {rewards.claimButton->Get<UiRect>(), "Tutorial.ClaimFreeReward",
                              TutorialArrow::Side::Below};
    return daily;
}

// Modules and abilities share the inventory page, so both tutorials start from the same button of
// the bottom bar, with different texts. Drones have their own button among the features on the
// right.
void BuildLoadoutTutorials(SceneObject& root, TutorialController& controller, const std::vector<Ref<MenuButton>>& bar,
                           TutorialPointer& pointer, const Places& places) {
    MainScene& scene = places.scene;
    auto& tabs = *scene.inventoryPage.Get<InventoryContainerButtonController>();
    std::vector<Ref<Button>> tabButtons;
    // Both inventory tutorials get the buttons of all the tabs, in the order of the tabs.
    for (const PanelAndButton& tab : tabs.panelsAndButtons) tabButtons.push_back(tab.button);

    auto& module = AddTutorial<ModuleTutorial>(root, "ModuleTutorial", bar, pointer);
    module.bottomModuleButton = places.BarButton(PanelType::INVENTORY);
    module.menuModuleButtonArrow = places.ToPage(PanelType::INVENTORY, "Tutorial.OpenInventory");
    // The modules have to be the first tab, since the panel is taken by its index.
    module.moduleMenu = tabs.panelsAndButtons.at(0).panel;
    // Points at the first slot. At least one must exist by now, or at() throws; the same goes for
    // the first ability frame below.
    module.moduleSelectArrow = {scene.The<ModuleManager>().allModuleSlots.at(0)->Get<UiRect>(), "Tutorial.PickModule"};
    module.modulePopUp = Places::At(scene.popUps, "ModulePopUp");
    module.popUpArrow = Places::To(scene.popUps, "ModulePopUp/Window/Body/Actions/Equip", "Tutorial.EquipModule");
    module.containerButtons = tabButtons;
    // This one is not given to the controller: it can be reached only through the module tutorial.
    module.dailyFreeRewardTutorial = BuildDailyFreeRewardTutorial(root, bar, pointer, places);
    controller.moduleTutorial = module;

    auto& ability = AddTutorial<AbilityTutorial>(root, "AbilityTutorial", bar, pointer);
    ability.bottomAbilityButton = places.BarButton(PanelType::INVENTORY);
    ability.menuAbilityButtonArrow = places.ToPage(PanelType::INVENTORY, "Tutorial.OpenAbilities");
    ability.inventoryObject = scene.inventoryPage;
    ability.inventoryContainerButtonController = tabs;
    ability.abilityBuyArrow = {scene.The<AbilityManager>().abilityFrames.at(0)->Get<UiRect>(), "Tutorial.PickAbility"};
    ability.abilityPopUp = Places::At(scene.popUps, "AbilityPopUp");
    ability.popUpArrow = Places::To(scene.popUps, "AbilityPopUp/Window/Body/Actions/Equip", "Tutorial.EquipAbility");
    // The ability tutorial also knows the way out of its pop-up, which the module tutorial does
    // not get.
    ability.popUpExitButton = Places::ButtonAt(scene.popUps, "AbilityPopUp/Window/Close");
    ability.containerButtons = tabButtons;
    controller.abilityTutorial = ability;

    auto& drone = AddTutorial<DroneTutorial>(root, "DroneTutorial", bar, pointer);
    drone.dronesMenuButtonArrow = Places::To(scene.rightFeatures, "DroneButton", "Tutorial.OpenDrones");
    drone.droneMenu = Places::At(scene.screens, "DronePanel");
    drone.closeButton1 = Places::ButtonAt(scene.screens, "DronePanel/Window/Close");
    drone.droneSelectArrow.textKey = "Tutorial.PickDrone";  // at the first frame, which the drone list makes itself
    drone.dronePopUp = Places::At(scene.popUps, "DronePurchase");
    // The arrow leads to the button that closes the window, unlike those for modules and
    // abilities, which lead to Equip.
    drone.popUpArrow = Places::To(scene.popUps, "DronePurchase/Window/Close", "Tutorial.SeeDrone");
    controller.droneTutorial = drone;
}

}  // namespace

// It has to run after the pages and pop-ups that it names by path.
void BuildTutorials(MainScene& scene) {
    auto& controller = scene.AddManager<TutorialController>();
    Places places{scene};
    std::vector<Ref<MenuButton>> bar;
    // The buttons keep the order of the menu's entries, and all tutorials get the same list.
    for (const PanelAndButton& entry : places.menu().panelsAndButtons) bar.push_back(entry.button->Get<MenuButton>());

    auto root = Box(scene.tutorials, "Tutorials").Fill();
    TutorialPointer& pointer = BuildPointer(root);

    auto& upgrade = AddTutorial<UpgradeTutorial>(root, "UpgradeTutorial", bar, pointer);
    LeadToTree(upgrade, places);
    controller.upgradeTutorial = upgrade;

    auto& plane = AddTutorial<PlaneTutorial>(root, "PlaneTutorial", bar, pointer);
    plane.bottomPlaneButton = places.BarButton(PanelType::PLANEUPGRADE);
    plane.menuPlaneButtonArrow = places.ToPage(PanelType::PLANEUPGRADE, "Tutorial.OpenPlane");
    plane.planeMenu = scene.planePage;
    plane.planeBuyArrow = Places::To(scene.planePage, "UpgradeDamage", "Tutorial.UpgradePlane");
    // The plane tutorial is not given to the controller either; it hangs on the upgrade tutorial.
    upgrade.planeTutorial = plane;

    BuildLoadoutTutorials(root, controller, bar, pointer, places);
    // Over the veil: it says its piece before the tree's steps point anywhere.
    controller.versionUpdateBranchSkillTreeTutorial = BuildNotice(root, bar, pointer, places);
}
