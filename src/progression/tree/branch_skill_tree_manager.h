#pragma once

#include "core/singleton.h"
#include "progression/tree/skill_node_data.h"

class CurrencyCounter;

// Owns the skill tree: sells its levels for boss cells, and sees to it that every level played has paid its cells.
class BranchSkillTreeManager : public Singleton<BranchSkillTreeManager> {
public:
    std::vector<std::shared_ptr<SkillNodeData>> skillNodes;  // the first is the root
    std::vector<std::shared_ptr<ItemNodeData>> unlockItemNodes;
    Ref<CurrencyCounter> bossCellCurrencyTransform;
    Ref<SceneObject> excalamiationTransform;

    const std::vector<std::shared_ptr<SkillNodeData>>& GetAllNodes() const { return skillNodes; }
    const std::vector<std::shared_ptr<ItemNodeData>>& GetAllItemNodes() const { return unlockItemNodes; }

    std::vector<Stat> BoughtStats() const;  // one entry for each node above level 0
    int BoughtLevelCount() const;

    void Purchase(SkillNodeData& node);  // pays and upgrades; see first that the cells suffice
    void Upgrade(SkillNodeData& node);

    static int ExpectedBossCellsUpToPreviousLevels(int level);

private:
    void OnCreated() override;

    void RetroGrantBossCellsIfNeeded();
    void OpenReachedNodes();
    void ShowCellsWhereTheyCount();
    void ExclamationControl();
};
