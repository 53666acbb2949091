#include "content/progression/skill_tree.h"

#include <map>

#include "content/scenes/main_scene.h"
#include "core/ui/currency_counter.h"
#include "core/ui/ui_manager.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/ui/ui_rect.h"
#include "plane/control/plane_locator.h"
#include "progression/customization/plane_customization_controller.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tree/item_node_data.h"

namespace {

Vec2 PlaceOf(const Json& entry) {
    return {entry.At("at").At(0).Float(), entry.At("at").At(1).Float()};
}

std::shared_ptr<SkillNodeData> ReadStatNode(const Json& entry) {
    auto node = std::make_shared<SkillNodeData>();
    node->Id = entry.At("id").String();
    node->localPosition = PlaceOf(entry);
    node->costPerLevels = entry.At("costs").Ints();

    StatType type = ParseStatType(entry.At("stat").String());
    node->stats = {{type, 0}};
    for (float value : entry.At("values").Floats()) node->stats.push_back({type, value});
    return node;
}

std::shared_ptr<ItemNodeData> ReadItemNode(const Json& entry, const UnlockableItems& items) {
    auto item = std::ranges::find(items, entry.At("id").String(), &UnlockableItemData::itemId);
    if (item == items.end()) entry.At("id").Reject("is not an item that the plane can wear");

    auto node = std::make_shared<ItemNodeData>();
    node->unlockableItemData = *item;
    node->localPosition = PlaceOf(entry);
    return node;
}

void ReadTree(BranchSkillTreeManager& tree, const UnlockableItems& items) {
    const Json& data = Assets::Data("skill_tree");
    std::map<std::string, std::shared_ptr<SkillNodeData>> statNodes;
    std::map<std::string, std::shared_ptr<ItemNodeData>> itemNodes;

    for (const Json& entry : data.At("statNodes").Items()) {
        statNodes[entry.At("id").String()] = tree.skillNodes.emplace_back(ReadStatNode(entry));
    }
    for (const Json& entry : data.At("itemNodes").Items()) {
        auto node = itemNodes[entry.At("id").String()] = tree.unlockItemNodes.emplace_back(ReadItemNode(entry, items));
        for (const std::string& next : entry.At("next").Strings()) node->nextSkillNodes.push_back(statNodes.at(next));
    }
    for (const Json& entry : data.At("statNodes").Items()) {
        SkillNodeData& node = *statNodes.at(entry.At("id").String());
        for (const std::string& next : entry.At("next").Strings()) {
            if (itemNodes.contains(next)) {
                node.nextItemNodes.push_back(itemNodes.at(next));
            } else {
                node.nextNodeDatas.push_back(statNodes.at(next));
            }
        }
    }
}

}  // namespace

void BuildSkillTree(MainScene& scene) {
    auto& tree = scene.AddManager<BranchSkillTreeManager>();
    SceneObject& plane = *scene.The<PlaneLocator>().playerPlaneTransform;
    ReadTree(tree, plane.Get<PlaneCustomizationController>()->unlockableItemDatas);
    tree.bossCellCurrencyTransform = scene.The<UIManager>().bossCellImage->Object().GetInParents<CurrencyCounter>();
}
