#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "plane/stats/stat.h"

class ItemNodeData;

enum class NodeStatus { Locked, Unlocked, Maxed };

// A node of the skill tree that raises one stat for good. Its level lives in the save.
class SkillNodeData {
public:
    std::string Id;
    std::vector<Stat> stats;  // what it gives at each level, from 0
    float statMultiplier = 1;
    std::vector<int> costPerLevels;  // boss cells
    Vec2 localPosition;              // column and row; the root is at the origin, and the tree grows upwards

    // Its first level opens these.
    std::vector<std::shared_ptr<SkillNodeData>> nextNodeDatas;
    std::vector<std::shared_ptr<ItemNodeData>> nextItemNodes;

    std::string LevelKey() const;
    std::string UnlockNodeKey() const;

    int maxUpgradeLevel() const;
    int CurrentLevel() const;         // within its levels, whatever the save says
    void SetCurrentLevel(int level);  // throws std::out_of_range
    void Upgrade() { SetCurrentLevel(CurrentLevel() + 1); }
    bool IsMaxed() const { return CurrentLevel() >= maxUpgradeLevel(); }

    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked);
    NodeStatus Status() const;
    void UnlockNextNodes();

    int NextLevelCost() const { return costPerLevels.at(CurrentLevel()); }
    int SpentCells() const;
    std::string GetDescription(int level) const;
};

std::string TidyStatColours(std::string text);  // the colours of a node's description, made alike
