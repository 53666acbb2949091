/*
 * Reads the skill tree from its data and builds the page that shows it. ReadTree creates the stat
 * and item nodes and links them by id; BuildTreePage then makes one view per node, repeats the
 * links between the views, and adds the strip for the selected node below. Data and views sit in
 * parallel lists of the tree manager, matched by index, so both must keep the same order. Node
 * positions in the data are columns and rows, which CanvasPlace turns into canvas units for the
 * nodes and their lines alike. The player's plane must exist first, because the item nodes refer
 * to the items that it can wear.
 */
#include "content/progression/skill_tree.h"

#include <map>

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/localization/translator.h"
#include "core/menu/menu_button_controller.h"
#include "core/ui/currency_counter.h"
#include "core/ui/ui_manager.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/ui_rect.h"
#include "plane/control/plane_locator.h"
#include "progression/customization/plane_customization_controller.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/branch_skill_tree_panel_controller.h"
#include "progression/tree/branch_skill_tree_unlock_item_node.h"
#include "progression/tree/branch_skill_tree_upgrade_popup_ui.h"
#include "progression/tree/item_node_data.h"
#include "progression/tree/skill_node_component.h"

namespace {

// Canvas units.
constexpr float kColumnSpacing = 330;
// A line picture is exactly this tall, so it reaches from one node's centre to the next row.
constexpr float kRowSpacing = 270;
constexpr float kTreeMargin = 190;  // below the root and above the highest row
constexpr float kNodeSize = 160;
constexpr float kItemNodeSize = 150;
constexpr float kStripHeight = 430;  // the selected node's strip under the tree
constexpr float kLineWidth = 26;

constexpr Color kLineDefault = Palette::Edge.Scaled(1.6f);
constexpr std::array kWingOffsets{92.0f, 118.0f, 144.0f};

Vec2 PlaceOf(const Json& entry) {
    return {entry.At("at").At(0).Float(), entry.At("at").At(1).Float()};
}

std::shared_ptr<SkillNodeData> ReadStatNode(const Json& entry) {
    auto node = std::make_shared<SkillNodeData>();
    node->Id = entry.At("id").String();
    node->localPosition = PlaceOf(entry);
    node->costPerLevels = entry.At("costs").Ints();

    StatType type = ParseStatType(entry.At("stat").String());
    // Entry 0 stands for a node that is not bought yet, so values of 10 and 20 become stats 0, 10
    // and 20, and the level serves as the index. The costs get no such entry: the first cost, at
    // index 0, belongs to the first value, at index 1.
    node->stats = {{type, 0}};
    for (float value : entry.At("values").Floats()) node->stats.push_back({type, value});
    return node;
}

std::shared_ptr<ItemNodeData> ReadItemNode(const Json& entry, const UnlockableItems& items) {
    auto item = std::ranges::find(items, entry.At("id").String(), &UnlockableItemData::itemId);
    // Reject must not return, since the line after the next reads through the iterator.
    if (item == items.end()) entry.At("id").Reject("is not an item that the plane can wear");

    auto node = std::make_shared<ItemNodeData>();
    node->unlockableItemData = *item;
    node->localPosition = PlaceOf(entry);
    return node;
}

// Nodes are created before they are linked, because an entry may name one that comes later in the
// data. The maps are needed only while reading; they share the nodes with the manager's lists, so
// a link made through a map shows up there too.
void ReadTree(BranchSkillTreeManager& tree, const UnlockableItems& items) {
    const Json& data = Assets::Data("skill_tree");
    std::map<std::string, std::shared_ptr<SkillNodeData>> statNodes;
    std::map<std::string, std::shared_ptr<ItemNodeData>> itemNodes;

    for (const Json& entry : data.At("statNodes").Items()) {
        // Ids have to be unique: with a repeated id the list would hold both nodes, but the map
        // only the later one, and all links would go to that.
        statNodes[entry.At("id").String()] = tree.skillNodes.emplace_back(ReadStatNode(entry));
    }
    for (const Json& entry : data.At("itemNodes").Items()) {
        auto node = itemNodes[entry.At("id").String()] = tree.unlockItemNodes.emplace_back(ReadItemNode(entry, items));
        // The stat nodes are all read by now, so an item can be linked at once. An unknown id
        // makes at() throw.
        for (const std::string& next : entry.At("next").Strings()) node->nextSkillNodes.push_back(statNodes.at(next));
    }
    for (const Json& entry : data.At("statNodes").Items()) {
        SkillNodeData& node = *statNodes.at(entry.At("id").String());
        for (const std::string& next : entry.At("next").Strings()) {
            // A stat node may lead to either kind, and the ids share one list in the data. Items
            // are looked up first, so an id must not be used by both kinds.
            if (itemNodes.contains(next)) {
                node.nextItemNodes.push_back(itemNodes.at(next));
            } else {
                node.nextNodeDatas.push_back(statNodes.at(next));
            }
        }
    }
}

// The picture's name is the stat's id in lower case; an id of "Armor", say, would give
// "stats/armor". The manager's icon list and the nodes both use it.
std::string StatIcon(StatType type) {
    std::string id(StatId(type));
    // The id is copied into a string of its own above, so changing its letters here leaves the
    // source alone.
    std::ranges::transform(id, id.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return "stats/" + id;
}

Material Glowing(Color color, float glow) {
    return {.glow = glow, .glowColor = color};
}

// Where a node of the data stands in the tree's content, from its bottom centre.
Vec2 CanvasPlace(Vec2 columnAndRow) {
    // The root at column 0, row 0 stands at (0, 190); a node at column -1, row 2 stands at (-330,
    // 730).
    return {columnAndRow.x * kColumnSpacing, kTreeMargin + columnAndRow.y * kRowSpacing};
}

// The five shapes leave from a node's centre; the left ones are the right ones mirrored.
TreeLines BuildLines(SceneObject& layer, Vec2 from) {
    // All five are made for every node and start hidden, so the node only has to show the ones
    // that lead to its successors. They reach one row up and at most two columns to the side, and
    // a link in the data has to fit that.
    TreeLines lines;
    lines.fillGreen = Glowing(Palette::Green, 30);
    lines.fillYellow = Glowing(Palette::Gold, 30);
    struct Shape {
        LineShape shape;
        const char* sprite;
        float columns;
        float mirror;
    };
    constexpr Shape kShapes[] = {{LineShape::Straight, "tree/line_straight", 0, 1},
                                 {LineShape::Left, "tree/line_short", 1, -1},
                                 {LineShape::Right, "tree/line_short", 1, 1},
                                 {LineShape::LeftLong, "tree/line_long", 2, -1},
                                 {LineShape::RightLong, "tree/line_long", 2, 1}};
    for (const Shape& look : kShapes) {
        // A straight line spans no columns, so it takes the stroke width; the others are 330 or
        // 660 wide.
        float width = look.columns == 0 ? kLineWidth : look.columns * kColumnSpacing;
        // A slanted line has its pivot at the corner where it starts. A scale of -1 turns it over
        // around that corner, so the left ones still begin at the node's centre.
        Vec2 pivot = look.columns == 0 ? Anchor::Bottom : Anchor::BottomLeft;
        auto track = Picture(layer, "Line", look.sprite, Palette::Edge)
                         .Size(width, kRowSpacing)
                         .Pivot(pivot)
                         .At(Anchor::Bottom, from.x, from.y)
                         .Hidden();
        track.Object().SetLocalScale(Vec3{look.mirror, 1, 1});
        auto fill = Picture(track, "Fill", look.sprite, kLineDefault).Fill();
        // The fill lies over the dark track and can be shown in part, growing along the height of
        // the line.
        fill->fill = Image::Fill::Vertical;
        // The place in the array is the value of the LineShape, so the order of kShapes does not
        // matter.
        lines.shapes.at(static_cast<int>(look.shape)) = track;
    }
    return lines;
}

// Adds three pairs, from the inside out. Left and right wings are pushed together, so the same
// index in both lists means one pair; the materials and colours are paired by index in the same
// way, green and then gold.
void AddWings(SceneObject& visual, SkillNodeComponent& node) {
    for (float offset : kWingOffsets) {
        auto left = Icon(visual, "LeftWing", "tree/wing", 56).At(-offset, 0).Hidden();
        auto right = Icon(visual, "RightWing", "tree/wing", 56).At(offset, 0).Hidden();
        node.leftWingTransforms.push_back(left);
        node.rightWingTransforms.push_back(right);
    }
    node.wingMaterials = {Glowing(Palette::Green, 20), Glowing(Palette::Gold, 30)};
    node.wingColors = {Palette::Green, Palette::Gold};
}

// Builds the button of a node and adds its lines to the shared layer, starting from the same
// point. It only fills in the parts and their looks; the component picks among them later.
SkillNodeComponent& BuildStatNode(SceneObject& content, SceneObject& lineLayer, std::shared_ptr<SkillNodeData> data) {
    Vec2 at = CanvasPlace(data->localPosition);
    auto button = TapArea(content, data->Id).Size(kNodeSize, kNodeSize).At(Anchor::Bottom, at.x, at.y);
    auto& node = button.Add<SkillNodeComponent>();
    // The pointer is moved away here, so everything below reads node.data; the position and the id
    // were taken before.
    node.data = std::move(data);
    button.OnClick(node, &SkillNodeComponent::PressedNode);

    SceneObject& visual = *button.face;
    node.visualParent = visual;
    AddWings(visual, node);
    // A negative margin lets the ring stand out 16 units on each side, 192 across for a node of
    // 160.
    node.selectedTransform = SelectionRing(visual, Palette::Cyan, "tree/node").Fill(-16).Hidden();
    node.outlineImage = Picture(visual, "Outline", "tree/node").Fill();
    node.spriteList = {"tree/node", "tree/node", "tree/node"};
    // Sprites, materials and line colours hold three entries each, and must stay equally long and
    // in the same order: dim, then lit, then gold.
    node.materialList = {Material{.tint = Palette::Dim.Scaled(0.7f)},
                         Material{.tint = Palette::Cyan, .glow = 18, .glowColor = Palette::Cyan},
                         Material{.tint = Palette::Gold, .glow = 24, .glowColor = Palette::Gold}};
    // Safe to read even for a node without values, since ReadStatNode puts in the entry for level
    // 0.
    node.iconImage = Icon(visual, "Icon", StatIcon(node.data->stats.at(0).statType), 76).At(0, 14);

    auto bar = Bar(visual, "Progress", Palette::Green).Size(128, 14).At(Anchor::Bottom, 0, -14);
    node.progresSlider = bar;
    // The level sits on a tag of its own under the node, where it reads whatever the node's colour.
    auto tag = Card(visual, "LevelTag", Palette::Edge.Scaled(1.4f)).Size(120, 52).At(Anchor::Bottom, 0, -52);
    node.levelText = Label(tag, "Level", "", 34).Fill(4);

    node.lines = BuildLines(lineLayer, at);
    node.colorList = {kLineDefault, Palette::Green, Palette::Gold};
    return node;
}

// The counterpart of BuildStatNode for an item that can be worn. It has no levels, so there is no
// progress bar or level tag, and its looks come in pairs, dim and lit, instead of threes.
BranchSkillTreeUnlockItemNode& BuildItemNode(SceneObject& content, SceneObject& lineLayer,
                                             std::shared_ptr<ItemNodeData> data) {
    Vec2 at = CanvasPlace(data->localPosition);
    auto button = TapArea(content, data->unlockableItemData->itemId)
                      .Size(kItemNodeSize, kItemNodeSize)
                      .At(Anchor::Bottom, at.x, at.y);
    auto& node = button.Add<BranchSkillTreeUnlockItemNode>();
    node.data = std::move(data);
    button.OnClick(node, &BranchSkillTreeUnlockItemNode::SetItemSelected);

    SceneObject& visual = *button.face;
    node.visualParent = visual;
    node.shineParticles = {SelectionRing(visual, Palette::Gold, "tree/item_node").Fill(-12).Hidden()};
    node.outlineImage = Picture(visual, "Outline", "tree/item_node", Palette::Violet).Fill();
    Halo(node.outlineImage->Object(), 190, kWhite);
    node.outlineSprites = {"tree/item_node", "tree/item_node"};
    node.materialList = {Material{.tint = Palette::Dim.Scaled(0.8f)},
                         Material{.tint = Palette::Violet.Scaled(1.4f), .glow = 24, .glowColor = Palette::Violet}};
    node.iconImage = Icon(visual, "Icon", node.data->unlockableItemData->itemIcon, 92);
    node.selectedMark = Icon(visual, "Worn", "icons/check", 52, Palette::Green).At(Anchor::TopRight, -8, -8).Hidden();
    node.statusText = Label(visual, "Status", "", 30, Palette::Violet).Size(300, 40).At(Anchor::Bottom, 0, -30);

    node.lines = BuildLines(lineLayer, at);
    node.colorList = {kLineDefault, Palette::Gold};
    return node;
}

void BuildStrip(SceneObject& page, BranchSkillTreeManager& tree) {
    // The stats, under the name, and the way to the next level at the foot, with room between them for a long stat.
    constexpr float kStatsY = 10, kActionY = 80;
    // The panel is 400 tall and centred in the band of 430 that the tree leaves free, with 15
    // units above and below. The tutorials find the upgrade button by the path
    // "SelectedNode/UpgradeNode", so neither name can change alone.
    auto strip = Panel(page, "SelectedNode").Size(1040, kStripHeight - 30).At(Anchor::Bottom, 0, kStripHeight / 2);
    auto& popUp = strip.Add<BranchSkillTreeUpgradePopupUI>();
    popUp.canvasGroup = strip.Add<CanvasGroup>();
    tree.branchSkillTreeUpgradePopupUI = popUp;

    popUp.titleIcon = Icon(strip, "Icon", {}, 84).At(Anchor::TopLeft, 80, -70);
    popUp.titleText = LeftLabel(strip, "Name", "", 46).Size(560, 70).At(Anchor::TopLeft, 140, -70);

    auto now = Box(strip, "Now").Size(440, 150).At(Anchor::Left, 250, kStatsY);
    popUp.currentStatLayout = now;
    auto caption = Label(now, "Caption", Tr("SkillTree.Now"), 32, Palette::Dim).Size(440, 44).At(Anchor::Top, 0, -22);
    // The popup gets the caption's translator and not just its label, so that it can give the
    // caption another text.
    popUp.currentStatCaption = caption->Get<Translator>();
    popUp.currentStatText = Label(now, "Value", "", 42).Size(440, 90).At(Anchor::Bottom, 0, 45);

    auto next = Box(strip, "Next").Size(440, 150).At(Anchor::Right, -250, kStatsY);
    popUp.nextStatLayout = next;
    // The picture points up; a turn of -90 degrees makes it point right, from the present value to
    // the next. It stands 20 units left of its box, in the gap of 100 between the two.
    Icon(next, "Arrow", "icons/arrow_up", 48, Palette::Green)
        .At(Anchor::Left, -20, -20)
        ->Object()
        .SetLocalRotation(RotationFromEuler({0, 0, -90}));
    Label(next, "Caption", Tr("SkillTree.Next"), 32, Palette::Dim).Size(440, 44).At(Anchor::Top, 0, -22);
    popUp.nextStatLayoutTex = Label(next, "Value", "", 42).Size(440, 90).At(Anchor::Bottom, 0, 45);

    // The price button, the lock and the maximum label share one place at the foot of the strip,
    // so no two of them may show together. The lock and the label start hidden.
    auto upgrade =
        PriceButton(strip, "UpgradeNode", "currency/boss_cell", Palette::Green).At(Anchor::Bottom, 0, kActionY);
    upgrade->dimsWhenDisabled = false;  // a price that the cells do not cover shows in red
    upgrade.OnClick(popUp, &BranchSkillTreeUpgradePopupUI::UpgradeButtonPressed);
    popUp.upgradeTransform = upgrade;
    popUp.upgradeButton = upgrade;
    popUp.upgradeImage = upgrade.background;
    popUp.costText = upgrade.label;

    auto locked = Box(strip, "Locked").Size(800, 110).At(Anchor::Bottom, 0, kActionY).Hidden();
    Icon(locked, "Icon", "icons/lock", 56, Palette::Dim).At(Anchor::Left, 40);
    Label(locked, "Text", Tr("SkillTree.Locked"), 36, Palette::Dim).Size(700, 60).At(Anchor::Left, 440);
    popUp.lockTransform = locked;
    auto maxed = Label(strip, "Maxed", Tr("Generic.Max"), 56, Palette::Gold)
                     .Size(400, 90)
                     .At(Anchor::Bottom, 0, kActionY)
                     .Hidden();
    popUp.maxTransform = maxed;
}

// The view of a node stands at the same place in its list as the node's data.
template <class Data, class View>
Ref<View> ViewOf(const std::vector<std::shared_ptr<Data>>& data, const std::vector<Ref<View>>& views,
                 const std::shared_ptr<Data>& node) {
    // A node that is not in the data gives an index one past the end, and at() throws instead of
    // returning a wrong view.
    return views.at(std::ranges::find(data, node) - data.begin());
}

void BuildTreePage(MainScene& scene, BranchSkillTreeManager& tree) {
    SceneObject& page = scene.treePage;
    // The highest row of both kinds decides the height of the content: with 4 rows above the root
    // it is 2 * 190 + 4 * 270 = 1460, and the top node at 1270 keeps its margin of 190.
    int rows = 0;
    for (const auto& node : tree.skillNodes) rows = std::max(rows, RoundToInt(node->localPosition.y));
    for (const auto& node : tree.unlockItemNodes) rows = std::max(rows, RoundToInt(node->localPosition.y));

    // The space left at the bottom is where BuildStrip puts the strip.
    auto view = ScrollArea(page, "Tree", 2 * kTreeMargin + rows * kRowSpacing).Fill({.bottom = kStripHeight});
    auto& panel = page.Add<BranchSkillTreePanelController>();
    panel.scrollRect = *view;
    panel.content = view.content->Get<UiRect>();
    Lattice(*view.content, {1080, 2 * kTreeMargin + rows * kRowSpacing}, Palette::Cyan.WithAlpha(0.05f));
    // One layer for the lines of all nodes, made before any node, so that no line lies over a
    // button.
    SceneObject& lineLayer = Box(*view.content, "Lines").Fill();

    // The views are added in the order of the data, which ViewOf depends on.
    for (const auto& data : tree.skillNodes) tree.nodeViews.push_back(BuildStatNode(*view.content, lineLayer, data));
    for (const auto& data : tree.unlockItemNodes)
        tree.itemNodeViews.push_back(BuildItemNode(*view.content, lineLayer, data));

    // A link can lead to a view of either kind, so linking has to wait until both lists are
    // complete.
    for (const Ref<SkillNodeComponent>& node : tree.nodeViews) {
        for (const auto& next : node->data->nextNodeDatas)
            node->nextNodes.push_back(ViewOf(tree.skillNodes, tree.nodeViews, next));
        for (const auto& next : node->data->nextItemNodes)
            node->nextUnlockItemNodes.push_back(ViewOf(tree.unlockItemNodes, tree.itemNodeViews, next));
    }
    for (const Ref<BranchSkillTreeUnlockItemNode>& node : tree.itemNodeViews) {
        for (const auto& next : node->data->nextSkillNodes)
            node->nextSkillNodes.push_back(ViewOf(tree.skillNodes, tree.nodeViews, next));
    }
    BuildStrip(page, tree);
}

}  // namespace

// The order matters: the page is built from what ReadTree has put into the manager, and ReadTree
// needs the plane's items.
void BuildSkillTree(MainScene& scene) {
    auto& tree = scene.AddManager<BranchSkillTreeManager>();
    // Pushed in the order of the enum, so a stat type serves directly as the index of its icon.
    for (int type = 0; type < kStatTypeCount; ++type) tree.statIcons.push_back(StatIcon(static_cast<StatType>(type)));
    SceneObject& plane = *scene.The<PlaneLocator>().playerPlaneTransform;
    ReadTree(tree, plane.Get<PlaneCustomizationController>()->unlockableItemDatas);
    // The counter is found by going up from the icon of the boss cells, so that icon has to stay
    // inside its counter.
    tree.bossCellCurrencyTransform = scene.The<UIManager>().bossCellImage->Object().GetInParents<CurrencyCounter>();
    BuildTreePage(scene, tree);

    // The badge is placed on the face of the tab in the bottom bar, outside the tree page, so it
    // can be seen from the other pages.
    SceneObject& tab = *scene.The<MenuButtonController>().Entry(PanelType::SKILLTREE).button->face;
    tree.excalamiationTransform = Badge(tab).At(62, 68).Hidden();
}
