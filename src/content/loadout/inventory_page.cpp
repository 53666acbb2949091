/*
 * Builds the inventory page, with the plane, the deck, the two side slots, the tabs and the card
 * lists, and the three pop-ups, and hands the widgets to the module, ability and ultimate
 * managers. The managers must have their catalogues before BuildInventoryPage runs, since it makes
 * one card per feature found there. The tabs are built before the slots, because each slot is also
 * listed with its tab. Clicks on slots, cards and pop-up buttons then go to the components added
 * here.
 */
#include "content/loadout/inventory_page.h"

#include "content/loadout/feature_windows.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/menu/menu_button_controller.h"
#include "engine/scene/idle_motion.h"
#include "engine/ui/transition.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/menu/ability_frame.h"
#include "loadout/menu/ability_pop_up.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/item_selection_panel.h"
#include "plane/modules/module_manager.h"
#include "plane/modules/module_slot.h"
#include "progression/cards/ability_description_frame.h"
#include "progression/inventory/deck_slot.h"
#include "progression/inventory/inventory_container_button.h"
#include "progression/inventory/inventory_panel.h"

namespace {

// Three cards with two gaps of 24 take 3 * 310 + 2 * 24 = 978 of the page's 1080.
constexpr Vec2 kCardSize{310, 400};
constexpr float kDeckSlotSize = 160;
// Measured from middle to middle, which leaves 186 - 160 = 26 between two slots.
constexpr float kDeckSpacing = 186;
constexpr int kColumns = 3;
// Far enough apart for a tab's "NEW" mark to sit between the deck and the tab's label.
constexpr float kDeckTop = 770;
// The middle of the tab row, not its top edge. The row is 110 high and so begins at 940, while the
// deck ends at 770 + 80 = 850, which leaves 90 for the mark.
constexpr float kTabsTop = 995;

// Modules in gold, abilities in cyan, ultimates in violet, on the cards, the slots and the tabs alike.
constexpr Color kModuleColor = Palette::Gold;
constexpr Color kAbilityColor = Palette::Cyan;
constexpr Color kUltimateColor = Palette::Violet;

// A card of a list, filled by its FeatureFrame.
template <class Frame>
Frame& FeatureCard(SceneObject& parent, std::string name, Color accent, bool locksItsButton) {
    auto card = CardButton(parent, std::move(name), accent).Size(kCardSize.x, kCardSize.y);
    Frame& frame = card.template Add<Frame>();
    SceneObject& face = *card.face;
    card.OnClick(frame, &Frame::Select);
    // Ability and ultimate cards hand over their button, module cards do not. The choice is made
    // at run time, so every Frame type needs a selectButton field even if its cards pass false.
    if (locksItsButton) frame.selectButton = card;

    Halo(face, 260, accent.WithAlpha(0.12f)).At(Anchor::Top, 0, -130);
    frame.featureImage = Icon(face, "Icon", {}, 170).At(Anchor::Top, 0, -130);
    frame.nameText = Label(face, "Name", "", 36).Size(280, 50).At(Anchor::Top, 0, -246);

    // Progress and the lock below fill the same area under the name, from 270 down, so they should
    // not be shown together. The lock starts hidden.
    auto progress = Box(face, "Progress").Fill({.top = 270});
    frame.sliderArea = progress;
    auto stars = Stars(progress, 5, 38).Size(240, 44).At(Anchor::Top, 0, -22);
    for (const Ref<Image>& star : stars.lit) frame.stars.push_back(star->Object());
    auto bar = CardBar(progress, accent, {256, 46}).At(Anchor::Bottom, 0, 40);
    frame.cardSlider = bar;
    frame.sliderText = bar.label;

    auto lock = Box(face, "Locked").Fill({.top = 270}).Hidden();
    frame.lockedImage = lock;
    Icon(lock, "Lock", "icons/lock", 56, Palette::Dim).At(Anchor::Top, 0, -36);
    frame.lockedText = Label(lock, "Level", "", 34, Palette::Dim).Size(270, 48).At(Anchor::Bottom, 0, 30);

    frame.checkImage = HexIcon(face, "Equipped", "icons/check", 64, Palette::Green).At(Anchor::Top, 100, -196).Hidden();
    frame.newImage = NewMark(face);
    frame.exclamation = ReadyMark(face);
    return frame;
}

// Returns the grid inside the scroll list, as the cards go there. The hidden part is the list
// around it, which is why the tabs are given the ScrollView above the grid and not the grid
// itself.
Widget<GridLayout> CardGrid(SceneObject& page, std::string name) {
    auto list = ScrollList(page, std::move(name)).Hidden();
    return Grid(*list.content, "Cards", kColumns, kCardSize, 24);
}

void BuildModulePopUp(MainScene& scene) {
    // FeatureWindow creates the panel and sets this pointer, so it must not be used before that
    // call.
    ItemSelectionPanel* panel = nullptr;
    auto [popUp, actions] = FeatureWindow(scene, "ModulePopUp", kModuleColor, panel);
    panel->panelTransform = popUp;
    panel->levelUpButton->OnClick.Add(panel, &ItemSelectionPanel::LevelUpModule);
    // Equip, unequip and "slots full" share one place and all start hidden; the panel has to show
    // the one that fits.
    panel->equipBtn = EquipButton(*actions, "Equip", Tr("Inventory.Equip"), Palette::Green)
                          .Hidden()
                          .OnClick(*panel, &ItemSelectionPanel::EquipItem);
    panel->unequipBtn = EquipButton(*actions, "Unequip", Tr("Inventory.Unequip"), Palette::Orange)
                            .Hidden()
                            .OnClick(*panel, &ItemSelectionPanel::UnEquipItem);
    auto full = OutlineButton(*actions, "SlotsFull", Tr("Inventory.SlotsFull"), Palette::Dim, "icons/lock")
                    .Size(440, 140)
                    .At(Anchor::Right, -220)
                    .Hidden();
    full->interactable = false;
    panel->slotsFullBtn = full;

    // Hung on the window and not on its body, so that it fills the whole window.
    auto veil = Box(*popUp.window, "Locked").Fill().Hidden();
    panel->blackTransparent = veil;
    // Where the equip button would be.
    auto plate = Card(veil, "Plate", Palette::Dim).Size(440, 120).At(Anchor::Bottom, 220, 146);
    Label(plate, "Label", Tr("Inventory.Locked"), 32, Palette::Dim).Fill(10);
}

// Builds what the ability and ultimate pop-ups share. The callers attach the clicks, because the
// methods have other names in each kind. A kind must offer kHiddenY, the height at which its
// window waits until it is opened.
template <class PopUpKind>
PopUpKind& BuildMovePopUp(MainScene& scene, std::string name, Color accent) {
    PopUpKind* panel = nullptr;
    auto parts = FeatureWindow(scene, std::move(name), accent, panel);
    // The window slides rather than grows; the screen behind still dims.
    panel->popUp = parts.popUp.window;
    // With no window to act on, the transition leaves the motion to the pop-up; otherwise the
    // window would grow as well as slide.
    panel->Object().template Get<Transition>()->window = {};
    panel->popUp->SetLocalPosition({0, PopUpKind::kHiddenY, 0});
    panel->equipButton = EquipButton(*parts.actions, "Equip", Tr("Inventory.Equip"), Palette::Green);
    panel->alreadyEquippedButton = EquippedMark(*parts.actions);
    return *panel;
}

void BuildAbilityPopUp(MainScene& scene, AbilityManager& abilities) {
    auto& panel = BuildMovePopUp<AbilityPopUp>(scene, "AbilityPopUp", kAbilityColor);
    panel.levelUpButton->OnClick.Add(&panel, &AbilityPopUp::LevelUpAbility);
    panel.equipButton->Get<Button>()->OnClick.Add(&panel, &AbilityPopUp::EquipAbility);
    abilities.abilityPopUp = panel;
}

void BuildUltimatePopUp(MainScene& scene, UltimateManager& ultimates) {
    auto& panel = BuildMovePopUp<UltimatePopUp>(scene, "UltimatePopUp", kUltimateColor);
    panel.levelUpButton->OnClick.Add(&panel, &UltimatePopUp::LevelUpUltimate);
    panel.equipButton->Get<Button>()->OnClick.Add(&panel, &UltimatePopUp::EquipUltimate);
    ultimates.ultimatePopUp = panel;
}

// A slot of the loadout: a frame with the equipped icon in it, or a lock.
template <class Slot>
Slot& LoadoutSlot(SceneObject& parent, std::string name, Color accent) {
    auto button = CardButton(parent, std::move(name), accent).Size(kDeckSlotSize, kDeckSlotSize);
    Slot& slot = button.template Add<Slot>();
    SceneObject& face = *button.face;
    Icon(face, "Plus", "icons/plus", 60, accent.WithAlpha(0.5f));
    // Nothing here hides the plus when something is equipped: the fill in this box covers it.
    auto equipped = Box(face, "Equipped").Fill().Hidden();
    Picture(equipped, "Fill", "ui/card", accent.Scaled(0.3f)).Fill(6);
    slot.equippedInfo = equipped;
    slot.equippedIcon = Icon(equipped, "Icon", {}, 120);
    auto lock = Box(face, "Lock").Fill().Hidden();
    Picture(lock, "Shade", "ui/card", Palette::Space.WithAlpha(0.9f)).Fill(4);
    Icon(lock, "Icon", "icons/lock", 50, Palette::Dim).At(0, 26);
    slot.lockImage = lock;
    // Unlike the two boxes above, this is not hidden, so a slot starts out shaded.
    slot.unFocusImage = Picture(face, "Unfocused", "ui/card", Palette::Space.WithAlpha(0.45f)).Fill(4);
    return slot;
}

void BuildDeck(SceneObject& page, ModuleManager& modules, InventoryContainerButton& moduleTab) {
    auto row = Box(page, "Deck").Size(5 * kDeckSpacing, kDeckSlotSize).At(Anchor::Top, 0, -kDeckTop);
    for (int index = 0; index < ModuleManager::kDeckSize; ++index) {
        auto& slot = LoadoutSlot<ModuleDeckSlot>(row, fmt::format("ModuleSlot{}", index), kModuleColor);
        // The 2 is the middle of five slots, so they stand at -372, -186, 0, 186 and 372. With
        // another kDeckSize, this and the row's width would have to change.
        slot.Object().Get<UiRect>()->SetAnchoredPosition({(index - 2) * kDeckSpacing, 0});
        slot.Object().Get<Button>()->OnClick.Add(&slot, &ModuleDeckSlot::SelectModule);
        // Inside the frame, on two lines where the word is long.
        slot.lockText = Label(*slot.lockImage, "Level", "", 30, Palette::Dim).Size(148, 76).At(0, -38);
        // Each slot is listed twice, with the manager and with the modules tab, both times in the
        // order from left to right.
        modules.moduleDeckSlots.push_back(slot);
        moduleTab.deckSlots.push_back(slot);
    }
}

// Beside the plane, the slot of the ability and that of the ultimate, with their names under them.
template <class Slot>
Slot& SideSlot(SceneObject& page, std::string name, Caption caption, Color accent, float x) {
    auto& slot = LoadoutSlot<Slot>(page, std::move(name), accent);
    Widget<UiRect>(*slot.Object().template Get<UiRect>()).At(Anchor::Top, x, -380);
    Label(slot.Object(), "Caption", std::move(caption), 30, Palette::Dim).Size(200, 44).At(Anchor::Bottom, 0, -34);
    // The slot starts locked until something unlocks it. LockIt comes after LoadoutSlot, which has
    // set the lock's image.
    slot.LockIt();
    return slot;
}

void BuildShowroom(SceneObject& page, InventoryPanel& inventory) {
    auto stage = Box(page, "Showroom").Size(600, 560).At(Anchor::Top, 0, -420);
    Halo(stage, 760, Palette::Cyan.WithAlpha(0.14f));
    Picture(stage, "Pedestal", "planes/pedestal").Size(520, 159).At(0, -190);
    auto plane = Box(stage, "Plane").Size(400, 400).At(0, 30);
    // On the box and not on the stage, so the plane floats while the pedestal keeps still.
    plane.Add<IdleMotion>().bob = {0, 10};
    inventory.planeImage = Picture(plane, "Picture", {}).Fill();
    inventory.planeModuleAnimator = inventory.planeImage->Object();
    // The box is square, so a plane picture that is not would be stretched without this.
    inventory.planeImage->preserveAspect = true;
}

// What the rest of the page needs of a tab: deck slots are added to the tab, and the badge and the
// "NEW" mark go to the kind's manager.
struct TabParts {
    InventoryContainerButton* tab;
    Ref<SceneObject> badge;
    Ref<SceneObject> fresh;
};

// Under the tabs, a rule on either side of a diamond, in the open tab's colour; the diamond turns at each change.
struct TabRule {
    std::vector<Ref<Image>> lines;
    Ref<Image> diamond;
};

TabRule BuildTabRule(SceneObject& page) {
    // Centred at 995 + 80 = 1075 and 40 high, it ends at 1095, which is where the lists begin.
    auto rule = Box(page, "TabRule").Size(1000, 40).At(Anchor::Top, 0, -kTabsTop - 80);
    TabRule parts;
    parts.lines.push_back(Divider(rule, 440, Palette::Dim).At(Anchor::Left, 230));
    parts.lines.push_back(Divider(rule, 440, Palette::Dim).At(Anchor::Right, -230));
    parts.diamond = Picture(rule, "Diamond", "ui/diamond_empty", Palette::Dim).Size(34, 34);
    return parts;
}

TabParts AddTab(InventoryContainerButtonController& tabs, SceneObject& row, const TabRule& rule, std::string name,
                Caption caption, Color color, Ref<SceneObject> panel) {
    auto button = Tab(row, std::move(name), std::move(caption), color).Size(320, 110).Flexible();
    auto& tab = button.Add<InventoryContainerButton>();
    tab.selectionMark = button.selected;
    tab.layoutElement = button->Object().Get<LayoutElement>();
    tab.layoutElement->preferredWidth = tab.defaultPreferredWidth;
    // One colour for each line, since the controller holds the same lines. The diamond is shared
    // by all tabs too, and each brings its own colour for it.
    tab.lineColors.assign(rule.lines.size(), color);
    tab.selectionImages = {rule.diamond};
    tab.selectionColors = {color};
    // The place in this list is the index that OpenByIndex takes, so the order of the AddTab calls
    // matters.
    PanelAndButton& entry = tabs.panelsAndButtons.emplace_back();
    entry.panel = panel;
    entry.button = button;
    // Over the middle of the label, clear of the open tab's badge beside it as the open tab widens.
    return {&tab, button.badge, NewMark(*button.face, Anchor::Top, 0, 10)};
}

// The three tabs, in the order that `OpenByIndex` counts them.
struct Tabs {
    TabParts modules;
    TabParts abilities;
    TabParts ultimates;
};

// The ability's and the ultimate's slots; an empty one leads to the list that fills it.
void BuildSideSlots(SceneObject& page, InventoryContainerButtonController& tabs, const Tabs& parts,
                    AbilityManager& abilities, UltimateManager& ultimates) {
    // The handlers below run after this function has returned, so they hold a Ref by value and not
    // the parameter.
    Ref<InventoryContainerButtonController> tabsRef = tabs;
    auto& abilitySlot = SideSlot<AbilityDeckSlot>(page, "AbilitySlot", Tr("Inventory.Ability"), kAbilityColor, -380);
    abilitySlot.Object().Get<Button>()->OnClick.Add(&abilitySlot, &AbilityDeckSlot::SelectAbility);
    // A second handler on the same button. A filled slot is left to SelectAbility, and a locked
    // one does nothing more here; an empty, unlocked one opens tab 1, the abilities.
    abilitySlot.Object().Get<Button>()->OnClick.Add(&abilitySlot, [tabsRef, slot = Ref(abilitySlot)] {
        if (!slot->equippedAbilitySO && !slot->lockImage->ActiveSelf()) tabsRef->OpenByIndex(1);
    });
    abilities.abilityDeckSlot = abilitySlot;
    parts.abilities.tab->deckSlots.push_back(abilitySlot);

    auto& ultimateSlot =
        SideSlot<UltimateDeckSlot>(page, "UltimateSlot", Tr("Inventory.Ultimate"), kUltimateColor, 380);
    ultimateSlot.Object().Get<Button>()->OnClick.Add(&ultimateSlot, &UltimateDeckSlot::SelectUltimate);
    ultimateSlot.Object().Get<Button>()->OnClick.Add(&ultimateSlot, [tabsRef, slot = Ref(ultimateSlot)] {
        if (!slot->equippedUltimateSO && !slot->lockImage->ActiveSelf()) tabsRef->OpenByIndex(2);
    });
    ultimates.ultimateDeckSlot = ultimateSlot;
    parts.ultimates.tab->deckSlots.push_back(ultimateSlot);
}

// Each kind has badges of its own on the menu's button, or the last to look would decide for all.
void BuildBadges(MainScene& scene, const Tabs& parts, ModuleManager& modules, AbilityManager& abilities,
                 UltimateManager& ultimates) {
    // The entry of the inventory must already be in the menu. The three badges lie on the same
    // spot, so the player sees one badge whether one kind or several want attention.
    SceneObject& menuButton = *scene.The<MenuButtonController>().Entry(PanelType::INVENTORY).button->face;
    modules.inventoryMenuExclamation = Badge(menuButton).At(62, 68).Hidden();
    abilities.inventoryMenuExclamation = Badge(menuButton).At(62, 68).Hidden();
    ultimates.inventoryMenuExclamation = Badge(menuButton).At(62, 68).Hidden();
    modules.moduleContainerExclamation = parts.modules.badge;
    abilities.abilityContainerExclamation = parts.abilities.badge;
    ultimates.ultimateContainerExclamation = parts.ultimates.badge;
    modules.newModuleContainerImage = parts.modules.fresh;
    abilities.newAbilityContainerImage = parts.abilities.fresh;
    ultimates.newUltimateContainerImage = parts.ultimates.fresh;
}

}  // namespace

void BuildInventoryPage(MainScene& scene) {
    SceneObject& page = scene.inventoryPage;
    auto& modules = scene.The<ModuleManager>();
    auto& abilities = scene.The<AbilityManager>();
    auto& ultimates = scene.The<UltimateManager>();
    Lattice(page, {1080, 2340}, Palette::Violet);

    auto& inventory = page.Add<InventoryPanel>();
    modules.inventoryPanel = inventory;
    BuildShowroom(page, inventory);

    // The lists under their tabs.
    auto lists = Box(page, "Lists").Fill({.top = kTabsTop + 100, .bottom = 10});  // the page ends at the bottom bar
    auto moduleGrid = CardGrid(lists, "ModuleList");
    auto abilityGrid = CardGrid(lists, "AbilityList");
    auto ultimateGrid = CardGrid(lists, "UltimateList");

    auto& tabs = page.Add<InventoryContainerButtonController>();
    auto tabRow = Row(page, "Tabs", 16).Size(1000, 110).At(Anchor::Top, 0, -kTabsTop);
    TabRule rule = BuildTabRule(page);
    tabs.lines = rule.lines;
    // Members in braces are set up in order, so AddTab runs for modules, abilities and ultimates
    // in turn and they become 0, 1 and 2, as BuildSideSlots expects.
    const Tabs parts{
        .modules = AddTab(tabs, tabRow, rule, "ModulesTab", Tr("Inventory.Modules"), kModuleColor,
                          moduleGrid->Object().GetInParents<ScrollView>()->Object()),
        .abilities = AddTab(tabs, tabRow, rule, "AbilitiesTab", Tr("Inventory.Abilities"), kAbilityColor,
                            abilityGrid->Object().GetInParents<ScrollView>()->Object()),
        .ultimates = AddTab(tabs, tabRow, rule, "UltimatesTab", Tr("Inventory.Ultimates"), kUltimateColor,
                            ultimateGrid->Object().GetInParents<ScrollView>()->Object()),
    };

    BuildDeck(page, modules, *parts.modules.tab);
    BuildSideSlots(page, tabs, parts, abilities, ultimates);

    for (const auto& module : modules.allPlaneModules) {
        auto& card =
            FeatureCard<ModuleSlot>(moduleGrid, "Module" + std::to_string(module->moduleID), kModuleColor, false);
        // Set after FeatureCard has added the slot, so the slot has no module while it is being
        // added.
        card.myPlaneModule = module;
        modules.allModuleSlots.push_back(card);
    }
    for (const auto& ability : abilities.allAbilities) {
        auto& card = FeatureCard<AbilityFrame>(abilityGrid, ability->abilityName, kAbilityColor, true);
        card.abilitySO = ability;
        abilities.abilityFrames.push_back(card);
    }
    for (const auto& ultimate : ultimates.allUltimates) {
        auto& card = FeatureCard<UltimateFrame>(ultimateGrid, ultimate->ultimateName, kUltimateColor, true);
        card.ultimateSO = ultimate;
        ultimates.ultFrames.push_back(card);
    }

    BuildBadges(scene, parts, modules, abilities, ultimates);
    // This pop-up is not handed to its manager here, while the next two are given to theirs.
    BuildModulePopUp(scene);
    BuildAbilityPopUp(scene, abilities);
    BuildUltimatePopUp(scene, ultimates);
}
