#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/render/sprite.h"
#include "progression/tree/skill_node_data.h"

class BranchSkillTreeUnlockItemNode;
class BranchSkillTreeUpgradePopupUI;
class CurrencyCounter;
class SkillNodeComponent;

// Owns the skill tree: sells its levels for boss cells, and sees to it that every level played has paid its cells.
class BranchSkillTreeManager : public Singleton<BranchSkillTreeManager> {
public:
    static constexpr float kUnlockDelay = 0.4f;  // after a purchase, before the next nodes open on the page

    std::vector<Sprite> statIcons;                           // by stat type
    std::vector<std::shared_ptr<SkillNodeData>> skillNodes;  // the first is the root
    std::vector<std::shared_ptr<ItemNodeData>> unlockItemNodes;
    // How the page shows them, in the same order.
    std::vector<Ref<SkillNodeComponent>> nodeViews;
    std::vector<Ref<BranchSkillTreeUnlockItemNode>> itemNodeViews;
    Ref<BranchSkillTreeUpgradePopupUI> branchSkillTreeUpgradePopupUI;
    Ref<CurrencyCounter> bossCellCurrencyTransform;
    Ref<SceneObject> excalamiationTransform;

    const std::vector<std::shared_ptr<SkillNodeData>>& GetAllNodes() const { return skillNodes; }
    const std::vector<std::shared_ptr<ItemNodeData>>& GetAllItemNodes() const { return unlockItemNodes; }

    std::vector<Stat> BoughtStats() const;  // one entry for each node above level 0
    int BoughtLevelCount() const;

    void Purchase(SkillNodeData& node);  // pays and upgrades, without the page; see first that the cells suffice
    void PayFor(const SkillNodeData& node);
    void Upgrade(SkillNodeData& node);
    bool Upgrade(SkillNodeComponent& node);  // with the page's animations
    void OnNodeClicked(SkillNodeComponent& node);

    static int ExpectedBossCellsUpToPreviousLevels(int level);

private:
    void OnCreated() override;
    void OnStarted() override;

    void RetroGrantBossCellsIfNeeded();
    void OpenReachedNodes();
    void ShowCellsWhereTheyCount();
    void ExclamationControl();
    void RefreshPage();

    bool firstStart = false;
};
